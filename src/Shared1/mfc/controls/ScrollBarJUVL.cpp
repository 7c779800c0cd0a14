#include "Shared1/mfc/controls/ScrollBarJUVL.h"

#include <algorithm>

namespace zyl {

CScrollBarJUVL::CScrollBarJUVL(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent) {}

CScrollBarJUVL::~CScrollBarJUVL() = default;

void ApplyScrollCode(QScrollBar *scrollBar, int code, int thumbPosition) {
    const int minimum = scrollBar->minimum();
    const int maximum = scrollBar->maximum();
    const int page = scrollBar->pageStep();
    const int position = scrollBar->value();
    int newPosition = position;
    switch (code) {
    case SB_LINEUP:
        newPosition = std::max(minimum, position - 1);
        break;
    case SB_LINEDOWN:
        newPosition = std::min(position + 1, maximum);
        break;
    case SB_PAGEUP:
        newPosition = std::max(minimum, position - page);
        break;
    case SB_PAGEDOWN:
        newPosition = std::min(position + page, maximum);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        newPosition = thumbPosition;
        break;
    case SB_TOP:
        newPosition = minimum;
        break;
    case SB_BOTTOM:
        newPosition = maximum;
        break;
    default:
        return;
    }
    scrollBar->setValue(newPosition);
}

} // namespace zyl
