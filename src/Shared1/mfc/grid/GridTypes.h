#pragma once

#include <cstdint>
#include <string>

class QColor;

namespace zyl {

// A colour as red in the low byte, green, blue; GRID_CLR_DEFAULT takes the
// region's default cell's colour.
using GridColour = std::uint32_t;
inline constexpr GridColour GRID_CLR_DEFAULT = 0xFF000000u;
inline constexpr GridColour GridRgb(int r, int g, int b) {
    return GridColour(r & 0xFF) | (GridColour(g & 0xFF) << 8) | (GridColour(b & 0xFF) << 16);
}
QColor GridQColor(GridColour colour);
GridColour GridColourOf(const QColor &colour);

// Cell state bits.
inline constexpr unsigned GVIS_FOCUSED = 0x1;
inline constexpr unsigned GVIS_SELECTED = 0x2;
inline constexpr unsigned GVIS_DROPHILITED = 0x4;
inline constexpr unsigned GVIS_READONLY = 0x8;
inline constexpr unsigned GVIS_FIXED = 0x10;
inline constexpr unsigned GVIS_FIXEDROW = 0x20;
inline constexpr unsigned GVIS_FIXEDCOL = 0x40;
inline constexpr unsigned GVIS_MODIFIED = 0x80;
inline constexpr unsigned GVIS_DISABLED = 0x100;
inline constexpr unsigned GVIS_KEEPCOLOURS = 0x200;

// Text-drawing format flags of cells.
inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;
inline constexpr unsigned DT_VCENTER = 0x4;
inline constexpr unsigned DT_BOTTOM = 0x8;
inline constexpr unsigned DT_WORDBREAK = 0x10;
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_NOPREFIX = 0x800;
inline constexpr unsigned DT_END_ELLIPSIS = 0x8000;
// "Take the default cell's" for format and margin.
inline constexpr unsigned GRID_FORMAT_DEFAULT = 0xFFFFFFFFu;

// The first key of an edit that the mouse started.
inline constexpr int GRID_EDIT_BY_MOUSE = 1;

// A cell position; -1, -1 is none.
struct CCellID {
    int row = -1;
    int col = -1;
    CCellID() = default;
    CCellID(int r, int c) : row(r), col(c) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID &) const = default;
};

// An inclusive block of cells; -1 everywhere is none.
struct CCellRange {
    int minRow = -1;
    int minCol = -1;
    int maxRow = -1;
    int maxCol = -1;
    CCellRange() = default;
    CCellRange(int r0, int c0, int r1, int c1) : minRow(r0), minCol(c0), maxRow(r1), maxCol(c1) {}
    bool IsValid() const {
        return minRow >= 0 && minCol >= 0 && maxRow >= minRow && maxCol >= minCol;
    }
    bool InRange(int row, int col) const {
        return row >= minRow && row <= maxRow && col >= minCol && col <= maxCol;
    }
    bool operator==(const CCellRange &) const = default;
};

// Notification codes the grid sends its parent.
namespace gridnotify {
// The plain click command, posted after the release has been handled.
inline constexpr int ClickCommand = 0;
inline constexpr int Click = -2;
inline constexpr int DoubleClick = -3;
inline constexpr int RightClick = -5;
inline constexpr int SelectionChanging = -100;
inline constexpr int SelectionChanged = -101;
inline constexpr int BeginEdit = -105;
inline constexpr int EndEdit = -106;
inline constexpr int BeginDrag = -109;
inline constexpr int CacheHint = -113;
inline constexpr int BeginBulkChange = -135;
inline constexpr int EndBulkChange = -136;
inline constexpr int DisplayRequest = -150;
// A typed cell's own control changed its value.
inline constexpr int CellAction = 1079;
// The spreadsheet lost the keyboard focus.
inline constexpr int FocusLost = 1331;
// A child editor of the spreadsheet changed a value.
inline constexpr int ValueChanged = 2025;
} // namespace gridnotify

// The item record of display requests and edit notifications.
struct CGridItem {
    int row = -1;
    int col = -1;
    unsigned mask = 0;
    unsigned state = 0;
    unsigned format = 0;
    int image = -1;
    GridColour backColour = GRID_CLR_DEFAULT;
    GridColour textColour = GRID_CLR_DEFAULT;
    std::intptr_t data = 0;
    unsigned margin = 0;
    std::string text;
    // The key that ended an edit.
    int lastKey = 0;
    // Cache hints carry a range instead of a cell.
    CCellRange range;
};

// What the grid's notifications reach: the nearest ancestor window that
// implements it. A negative answer to BeginEdit or EndEdit refuses.
class CGridNotifyTarget {
  public:
    virtual ~CGridNotifyTarget() = default;
    virtual long OnGridNotify(int ctrlId, int code, int row, int col, CGridItem *item) = 0;
};

} // namespace zyl
