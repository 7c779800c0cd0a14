// The grid on printed pages: the fixed rows repeated on each page under a
// header, the rows that fit, and a footer with the page number.

#include "Shared1/mfc/grid/GridCtrl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace zyl {

namespace {

constexpr int GRID_PRINT_MARGIN_CHARS = 4;
constexpr int GRID_PRINT_HEADER_LINES = 2;
constexpr int GRID_PRINT_FOOTER_LINES = 2;
constexpr int GRID_PRINT_GAP_LINES = 1;

QString GridPrintTitle(const QWidget *widget) {
    for (const QWidget *window = widget; window; window = window->parentWidget())
        if (!window->windowTitle().isEmpty())
            return window->windowTitle();
    return {};
}

// The first index of each page when the sizes from `first` up to `end` fill
// pages of `room` pixels; one too large for a page gets a page of its own.
std::vector<int> GridPrintPageStarts(const CGridAxisSizes &sizes, int first, int end, int room) {
    std::vector<int> starts;
    int used = room;
    for (int index = first; index < end; ++index) {
        const int size = sizes.Get(index);
        if (used + size > room && (used > 0 || starts.empty())) {
            starts.push_back(index);
            used = 0;
        }
        used += size;
    }
    if (starts.empty())
        starts.push_back(first);
    return starts;
}

} // namespace

bool CGridCtrl::Print(QPrinter &printer) {
    if (printer.docName().isEmpty())
        printer.setDocName(QCoreApplication::applicationName().isEmpty()
                               ? GridPrintTitle(this)
                               : QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    OnBeginPrinting(painter, printer);
    bool printed = true;
    for (int page = 1; page <= m_pageCount; ++page) {
        if (page > 1 && !printer.newPage()) {
            printed = false;
            break;
        }
        OnPrint(painter, printer, page);
    }
    OnEndPrinting();
    if (!printed)
        printer.abort();
    painter.end();
    return printed;
}

void CGridCtrl::OnBeginPrinting(QPainter &painter, QPrinter &printer) {
    m_printerFont = QFont("Arial");
    m_printerFont.setPixelSize(10);
    const QFontMetrics metrics(m_printerFont);
    const QString alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
    m_charWidth = metrics.horizontalAdvance(alphabet) / 52;
    m_charHeight = metrics.height();
    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const int margins = 2 * GRID_PRINT_MARGIN_CHARS * m_charWidth;
    if (m_pageTruePrinting) {
        // A grid pixel prints at four thirds of its screen size: one point
        // on a screen of 96 pixels an inch.
        const double toGrid = double(logicalDpiX()) / printer.resolution() * 3 / 4;
        m_pageWidth = int(std::lround(paper.width() * toGrid));
        m_pageHeight = int(std::lround(paper.height() * toGrid));
    } else {
        // As wide as the grid and its margins, as tall as the paper's
        // proportions make it.
        m_pageWidth = int(GetVirtualWidth()) + margins;
        m_pageHeight = int((long long)m_pageWidth * paper.height() / std::max(1, paper.width()));
    }
    const int bands =
        (GRID_PRINT_HEADER_LINES + 2 * GRID_PRINT_GAP_LINES + GRID_PRINT_FOOTER_LINES) *
        m_charHeight;
    const int cellHeight = std::max(1, m_pageHeight - bands - GetFixedRowHeight());
    m_pageFirstRows = GridPrintPageStarts(m_rowHeights, m_fixedRows, m_rows, cellHeight);
    m_pageFirstCols = m_pageTruePrinting ? GridPrintPageStarts(m_colWidths, 0, m_cols,
                                                               std::max(1, m_pageWidth - margins))
                                         : std::vector<int>{0};
    m_pageCount = int(m_pageFirstRows.size() * m_pageFirstCols.size());
    painter.setFont(m_printerFont);
}

void CGridCtrl::OnPrint(QPainter &painter, QPrinter &printer, int page) {
    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    painter.save();
    painter.setWindow(0, 0, m_pageWidth, m_pageHeight);
    painter.setViewport(0, 0, paper.width(), paper.height());
    PrintHeader(painter, printer);
    const int left = GRID_PRINT_MARGIN_CHARS * m_charWidth;
    int y = (GRID_PRINT_HEADER_LINES + GRID_PRINT_GAP_LINES) * m_charHeight;
    const CCellRange cells = GetPrintPageCells(page);
    std::vector<int> rows;
    for (int row = 0; row < m_fixedRows; ++row)
        rows.push_back(row);
    for (int row = cells.minRow; row <= cells.maxRow; ++row)
        rows.push_back(row);
    const QColor lineColour = GridQColor(m_gridLineColour);
    for (int row : rows) {
        const int height = m_rowHeights.Get(row);
        if (height == 0)
            continue;
        int x = left;
        for (int col = cells.minCol; col <= cells.maxCol; ++col) {
            const int width = m_colWidths.Get(col);
            if (width == 0)
                continue;
            const QRect rect(x, y, width, height);
            if (CGridCellBase *cell = GetCell(row, col)) {
                const GridColour own = cell->GetBackClr();
                const CGridDefaultCell *defaults = cell->GetDefaultCell();
                if (m_shadedPrinting && (cell->IsFixed() || own != GRID_CLR_DEFAULT))
                    painter.fillRect(
                        rect, GridQColor(own != GRID_CLR_DEFAULT ? own : defaults->GetBackClr()));
                const GridColour text = cell->GetTextClr() != GRID_CLR_DEFAULT
                                            ? cell->GetTextClr()
                                            : defaults->GetTextClr();
                painter.setPen(GridQColor(text));
                painter.setFont(cell->GetFont());
                const int margin = int(cell->GetMargin());
                painter.drawText(rect.adjusted(margin, 0, -margin, 0),
                                 Qt::AlignVCenter | Qt::AlignLeft,
                                 QString::fromStdString(cell->GetText()));
            }
            if (m_gridLines != 0) {
                painter.setPen(lineColour);
                painter.drawRect(rect.adjusted(0, 0, -1, -1));
            }
            x += width;
        }
        y += height;
    }
    PrintFooter(painter, printer, page);
    painter.restore();
}

CCellRange CGridCtrl::GetPrintPageCells(int page) const {
    if (page < 1 || page > m_pageCount)
        return {};
    const int pagesDown = int(m_pageFirstRows.size());
    const std::size_t down = std::size_t((page - 1) % pagesDown);
    const std::size_t across = std::size_t((page - 1) / pagesDown);
    const int lastRow =
        down + 1 < m_pageFirstRows.size() ? m_pageFirstRows[down + 1] - 1 : m_rows - 1;
    const int lastCol =
        across + 1 < m_pageFirstCols.size() ? m_pageFirstCols[across + 1] - 1 : m_cols - 1;
    return {m_pageFirstRows[down], m_pageFirstCols[across], lastRow, lastCol};
}

void CGridCtrl::PrintHeader(QPainter &painter, QPrinter &) {
    QFont bold = m_printerFont;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    const int left = GRID_PRINT_MARGIN_CHARS * m_charWidth;
    const QRect band(left, 0, m_pageWidth - 2 * left, GRID_PRINT_HEADER_LINES * m_charHeight);
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, GridPrintTitle(this));
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, QCoreApplication::applicationName());
    painter.drawLine(band.bottomLeft(), band.bottomRight());
}

void CGridCtrl::PrintFooter(QPainter &painter, QPrinter &, int page) {
    QFont bold = m_printerFont;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    const int left = GRID_PRINT_MARGIN_CHARS * m_charWidth;
    const int height = GRID_PRINT_FOOTER_LINES * m_charHeight;
    const QRect band(left, m_pageHeight - height, m_pageWidth - 2 * left, height);
    painter.drawLine(band.topLeft(), band.topRight());
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter,
                     QString("Page %1 of %2").arg(page).arg(m_pageCount));
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                     QLocale().toString(QDateTime::currentDateTime(), QLocale::LongFormat));
}

void CGridCtrl::OnEndPrinting() { m_printerFont = QFont(); }

} // namespace zyl
