#pragma once

#include "Shared1/mfc/pptooltip/PPDrawManager.h"
#include "Shared1/mfc/pptooltip/PPHtmlMarkup.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QRect>
#include <QSize>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QPainter;

namespace zyl {

// Lays out a tip text in the markup of CPPHtmlMarkup and draws it: a
// measuring pass records lines, tables and animations, and the drawing pass
// aligns, justifies and sizes tables from those records. It keeps the areas
// of the links drawn, for the hand cursor, the hot link and clicks.
class CPPHtmlDrawer {
  public:
    CPPHtmlDrawer();
    ~CPPHtmlDrawer();

    // The measuring pass: the block's size plus 1 each way; (0, 0) for an
    // empty text.
    QSize PrepareOutput(const std::string &text);
    void DrawPreparedOutput(QPainter &painter, const QRect &rect);

    // Told the new hot link index (-2: none) when the link under the mouse
    // changes.
    void SetRepaintTarget(std::function<void(int hotLink)> repaint);
    // True when the point is over a link with a target or message (the
    // caller shows the hand cursor).
    bool SetCursorOverLink(const QPoint &point);
    void ClickLinkAt(const QPoint &point);
    // True when a frame of an animated strip changed.
    bool AdvanceAnimations();

    // 0: no wrapping.
    void SetWrapWidth(int width) { m_wrapWidth = width; }
    void SetStyleSheet(const char *text) { m_markup.SetStyleSheet(text); }
    CPPHtmlMarkup &Markup() { return m_markup; }
    CPPDrawManager &DrawManager() { return m_drawManager; }
    int HotLink() const { return m_hotLink; }
    // The number by which "<icon handle=...>" shows the icon.
    int RegisterIcon(const QIcon &icon);

  private:
    struct Walk;
    struct LineRecord {
        int width = 0;
        int above = 0;
        int below = 0;
        int percent = 0;
        int align = 0;
        int blanks = 0;
        bool wrapped = false;
    };
    struct TableCell {
        int colSpan = 1, rowSpan = 1;
        int contentWidth = 0, contentHeight = 0;
        int width = 0, height = 0;
        bool fixed = false;
        bool covered = false;
    };
    struct TableRecord {
        int rows = 0, columns = 0;
        std::vector<TableCell> cells;
        std::vector<int> columnWidths, rowHeights;
        std::vector<bool> columnFixed;
        TableCell &At(int row, int column) { return cells[row * columns + column]; }
    };
    struct LinkArea {
        QRect rect;
        int kind;
        int index;
        std::string text;
    };
    struct Animation {
        int frame = 0, frames = 0, tick = 0, ticksPerFrame = 0;
    };

    QSize DocumentWalk(const QRect &rect);
    QSize BlockWalk(const std::string &text, const QRect &rect, int wrapLimit);
    QSize TextWalk(const std::string &piece, const QRect &rect, int wrapLimit);
    QSize TableLayout(const std::string &table, const QRect &rect);
    void RowLayout(const std::string &row, const std::string &attributes, int rowIndex,
                   TableRecord &table, const QRect &inner);
    void CellLayout(const std::string &cell, const std::string &attributes, int row, int column,
                    TableRecord &table, const QRect &cellRect);
    void ReadTableAttributes(const std::string &attributes, bool isTable);

    void SelectFont();
    void LineStart(const QRect &rect);
    void NewLine(const QRect &rect, int count, bool wrapped);
    int TextTop(int lineHeight) const;
    int ImageTop(int lineHeight, int height) const;
    void NoteTextHeights();
    void NoteImageHeight(int height);
    int LineHeight() const;
    std::string WrapRun(const std::string &run, int available, bool lineStart, std::string &rest,
                        int &pieceWidth) const;
    void DrawTextPiece(std::string piece, int width, const QRect &rect);
    void HandleTag(const PPHtmlToken &token, const QRect &rect, int wrapLimit);
    void HandleImage(const PPHtmlTag &tag, const std::vector<PPHtmlAttribute> &attributes,
                     const QRect &rect, int wrapLimit);
    void AddLinkArea(const QRect &area);
    int TextWidth(const std::string &text) const;

    CPPHtmlMarkup m_markup;
    CPPDrawManager m_drawManager;
    std::function<void(int)> m_repaint;
    int m_wrapWidth = 0;
    int m_tabWidth = 32;
    int m_shadowOffsetX = 4, m_shadowOffsetY = 4;
    int m_shadowDepthX = 7, m_shadowDepthY = 7;
    bool m_blurredShadow = true;
    std::uint32_t m_shadowColour = PPRgb(128, 128, 128);
    std::string m_text;

    std::vector<LineRecord> m_lines;
    std::vector<LinkArea> m_links;
    std::vector<Animation> m_animations;
    std::deque<TableRecord> m_tables; // nested tables append while an outer one is laid out
    int m_hotLink = -2;
    std::map<int, QIcon> m_icons;
    std::unique_ptr<Walk> m_walk; // the state of the walk under way
};

} // namespace zyl
