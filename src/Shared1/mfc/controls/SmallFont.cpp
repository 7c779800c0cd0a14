#include "Shared1/mfc/controls/SmallFont.h"

#include <QWidget>

namespace zyl::mfc {

void SmallFontSwitch::Set(QWidget &control, bool on) {
    if (on == m_on)
        return;
    m_on = on;
    if (on) {
        m_previousFont = control.font();
        QFont small = control.font();
        small.setPixelSize(12);
        small.setWeight(QFont::Light);
        control.setFont(small);
    } else {
        control.setFont(m_previousFont);
    }
}

} // namespace zyl::mfc
