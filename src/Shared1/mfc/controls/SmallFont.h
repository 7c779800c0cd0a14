#pragma once

#include <QFont>

class QWidget;

namespace zyl::mfc {

// Switches a control between its own font and a small light one (12 pixels
// high), giving its own font back when switched off.
class SmallFontSwitch {
  public:
    void Set(QWidget &control, bool on);
    bool IsOn() const { return m_on; }

  private:
    bool m_on = false;
    QFont m_previousFont;
};

} // namespace zyl::mfc
