#pragma once

#include <string>

class QWidget;

namespace zyl::mfc {

// A value handed between buddy controls.
struct BuddyValue {
    enum Kind { Integer = 0, Real = 1, Text = 2 };
    Kind kind = Integer;
    int integer = 0;
    double real = 0;
    std::string text;
    int decimals = -1;
};

// A control that can follow a buddy control of its dialog.
class BuddyLink {
  public:
    virtual ~BuddyLink() = default;
    // Takes the buddy's control id (0: none) and pushes the own value to it.
    virtual void SetBuddy(int controlId) = 0;
    // Takes a value from the buddy without sending it back.
    virtual void TakeBuddyValue(const BuddyValue &value) = 0;
};

// Hands the value to the control's buddy on its dialog: a linked control
// takes it without sending it back, any other control shows it as text.
// Nothing without a parent or a buddy id of at least 1.
void PushValueToBuddy(QWidget *control, int buddyId, const BuddyValue &value);

} // namespace zyl::mfc
