#pragma once

#include <QRect>

namespace zyl::mfc {

// Dialog positions are kept in this profile section as offsets from the
// centre of the window the dialog belongs to.
inline constexpr const char *kDialogPositionSection = "DlgPos";

// The centre as the stored offsets measure it: halfway between the left edge
// and the left edge plus the width (not QRect::center(), which is one less).
inline QPoint DialogPositionCentre(const QRect &rect) {
    return {(rect.left() + rect.left() + rect.width()) / 2,
            (rect.top() + rect.top() + rect.height()) / 2};
}

} // namespace zyl::mfc
