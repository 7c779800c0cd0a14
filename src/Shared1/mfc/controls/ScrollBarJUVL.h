#pragma once

#include <QScrollBar>

namespace zyl {

// The program's scroll bar; it adds nothing to Qt's. The range, page step
// and value of a QScrollBar stand for the minimum, maximum, page and position
// of a Windows scroll bar.
class CScrollBarJUVL : public QScrollBar {
    Q_OBJECT
  public:
    explicit CScrollBarJUVL(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~CScrollBarJUVL() override;
};

// The Windows scroll codes that the scroll handlers receive.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;

// Moves the scroll bar as the code asks: by a line or a page within the range
// (whose upper limit is the maximum itself, not the maximum less the page),
// to the thumb position passed in, or to either end. SB_ENDSCROLL and any
// other code leave it alone.
void ApplyScrollCode(QScrollBar *scrollBar, int code, int thumbPosition);

} // namespace zyl
