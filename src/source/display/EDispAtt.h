#pragma once

#include "Shared1/fonts/Color4.h"

// The display-options pages' copy of a drawable element's settings: its
// kind (0 plain, 1 point, 2 line, 3 text, 4 symbol, 5 fill), whether it is
// shown and its colour; the kinds add their own values.
class EDispAtt {
  public:
    EDispAtt() = default;
    virtual ~EDispAtt() = default;
    EDispAtt(const EDispAtt &) = default;
    EDispAtt &operator=(const EDispAtt &) = default;

    virtual int GetKind() const { return kind; }

    int kind = 0;
    bool display = true;
    zyl::Color4 color;
    // An exchange with a dialog changed the attribute.
    bool modified = true;

  protected:
    explicit EDispAtt(int a_kind) : kind(a_kind) {}
};

class EDispAttLine : public EDispAtt {
  public:
    EDispAttLine() : EDispAtt(2) {}

    int width = 1;
    int style = 0;
};
