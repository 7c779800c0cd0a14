#include "Shared1/mfc/grid/GridCellBase.h"

#include "Shared1/mfc/grid/GridCtrl.h"
#include "Shared1/mfc/grid/GridDefaultCell.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace zyl {

namespace {

Qt::Alignment GridCellAlignment(unsigned format) {
    Qt::Alignment alignment = Qt::AlignLeft;
    if (format & DT_CENTER)
        alignment = Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        alignment = Qt::AlignRight;
    if (format & DT_VCENTER)
        alignment |= Qt::AlignVCenter;
    else if (format & DT_BOTTOM)
        alignment |= Qt::AlignBottom;
    else
        alignment |= Qt::AlignTop;
    return alignment;
}

bool GridCellIsSingleLine(unsigned format) {
    return !(format & DT_WORDBREAK) || (format & DT_SINGLELINE);
}

// The raised sort marker in the top-right of a heading; narrows rect by it.
void DrawGridSortMarker(QPainter *painter, QRect &rect, const QFont &font, bool ascending,
                        const QPalette &palette) {
    int size = QFontMetrics(font).height() - 4;
    size = std::min(size, rect.height() - 4);
    if (size < 2 || rect.width() < size + 2)
        return;
    const int left = rect.right() - size;
    int top = rect.top() + (rect.height() - size) / 2;
    QPolygon triangle;
    if (ascending)
        triangle << QPoint(left + size / 2, top) << QPoint(left + size, top + size)
                 << QPoint(left, top + size);
    else
        triangle << QPoint(left, top) << QPoint(left + size, top)
                 << QPoint(left + size / 2, top + size);
    painter->setPen(palette.color(QPalette::Light));
    painter->drawLine(triangle[0], triangle[1]);
    painter->setPen(palette.color(QPalette::Dark));
    painter->drawLine(triangle[1], triangle[2]);
    painter->drawLine(triangle[2], triangle[0]);
    rect.setRight(left - 1);
}

} // namespace

void CGridCellBase::SetDisabled(bool disabled) {
    SetState(disabled ? GetState() | GVIS_DISABLED : GetState() & ~GVIS_DISABLED);
}

void CGridCellBase::SetReadOnly(bool readOnly) {
    SetState(readOnly ? GetState() | GVIS_READONLY : GetState() & ~GVIS_READONLY);
}

CGridDefaultCell *CGridCellBase::GetDefaultCell() const {
    CGridCtrl *grid = GetGrid();
    return grid ? grid->GetDefaultCell(IsFixedRow(), IsFixedCol()) : nullptr;
}

void CGridCellBase::Assign(const CGridCellBase &other) {
    SetGrid(other.GetGrid());
    SetText(other.GetText());
    SetImage(other.GetImage());
    SetData(other.GetData());
    SetState(other.GetState());
    SetFormat(other.GetFormat());
    SetTextClr(other.GetTextClr());
    SetBackClr(other.GetBackClr());
    if (other.IsDefaultFont()) {
        SetFont(nullptr);
    } else {
        const QFont font = other.GetFont();
        SetFont(&font);
    }
    SetMargin(other.GetMargin());
    SetBackPattern(other.GetBackPattern());
}

bool CGridCellBase::GetTextRect(QRect &rect) {
    CGridCtrl *grid = GetGrid();
    const int image = GetImage();
    if (grid && image >= 0 && image < int(grid->GetImageList().size()))
        rect.setLeft(rect.left() + grid->GetImageList()[image].width() + int(GetMargin()) + 1);
    return true;
}

QSize CGridCellBase::GetTextExtent(const std::string &text, QPainter *painter) {
    CGridDefaultCell *defaults = GetDefaultCell();
    if (!painter && !GetGrid())
        return defaults ? QSize(defaults->GetWidth(), defaults->GetHeight()) : QSize();
    const QFont font = GetFont();
    const QFontMetrics metrics(font);
    const QString qtext = QString::fromStdString(text);
    const unsigned format = GetFormat();
    QSize size;
    if (GridCellIsSingleLine(format)) {
        size = QSize(metrics.horizontalAdvance(qtext), metrics.height());
    } else {
        int widest = 0;
        for (const QString &line : qtext.split('\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        size = metrics.boundingRect(QRect(0, 0, widest, 0), Qt::TextWordWrap, qtext).size();
    }
    const int margin = int(GetMargin());
    size += QSize(4 * margin, 2 * margin);
    return size;
}

QSize CGridCellBase::GetCellExtent(QPainter *painter) {
    QSize size = GetTextExtent(GetText(), painter);
    CGridCtrl *grid = GetGrid();
    const int image = GetImage();
    if (grid && image >= 0 && image < int(grid->GetImageList().size())) {
        const QImage &picture = grid->GetImageList()[image];
        size.rwidth() += picture.width();
        size.setHeight(std::max(size.height(), picture.height()));
    }
    return size;
}

bool CGridCellBase::Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) {
    CGridCtrl *grid = GetGrid();
    CGridDefaultCell *defaults = GetDefaultCell();
    if (!grid || !painter || rect.isEmpty() || !defaults)
        return false;
    painter->save();
    const QPalette &palette = grid->palette();

    QColor text =
        GridQColor(GetTextClr() == GRID_CLR_DEFAULT ? defaults->GetTextClr() : GetTextClr());
    QColor back;
    if (GetBackClr() != GRID_CLR_DEFAULT) {
        back = GridQColor(GetBackClr());
        paintBackground = true;
    } else {
        back = GridQColor(defaults->GetBackClr());
    }
    if (!IsFixed() && !IsKeepColours() && ShadeWhenLocked() &&
        (!grid->IsEditable() || IsReadOnly() || IsDisabled())) {
        back = palette.color(QPalette::Button);
        paintBackground = true;
    }

    auto fill = [&](const QRect &area, const QColor &colour) {
        if (GetBackPattern() >= 0)
            painter->fillRect(area, grid->PatternBrush(GetBackPattern(), colour));
        else
            painter->fillRect(area, colour);
    };
    // Grid lines sit on the cell's right and bottom pixel, so the cell's
    // own area is one pixel short of the next cell.
    const bool gridLines = grid->GetGridLines() != 0;
    if (IsFocused() || IsDropHighlighted()) {
        if (IsSelected()) {
            back = palette.color(QPalette::Highlight);
            text = palette.color(QPalette::HighlightedText);
        }
        QRect area = rect.adjusted(0, 0, 1, 1);
        if (gridLines)
            area = rect;
        fill(area, back);
        if (grid->GetFrameFocusCell()) {
            painter->setPen(text);
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
        }
        rect.adjust(1, 1, -1, -1);
    } else if (IsSelected()) {
        painter->fillRect(rect.adjusted(0, 0, 1, 1), palette.color(QPalette::Highlight));
        text = palette.color(QPalette::HighlightedText);
    } else if (paintBackground) {
        fill(rect.adjusted(0, 0, 1, 1), back);
    }

    if (grid->IsFillHandleCell(row, col))
        painter->fillRect(QRect(rect.right() - 3, rect.bottom() - 3, 4, 4), Qt::white);

    if (IsFixed() && gridLines) {
        const CCellID focus = grid->GetFocusCell();
        if (grid->GetTrackFocusCell() && focus.IsValid() &&
            (focus.row == row || focus.col == col)) {
            painter->setPen(palette.color(QPalette::Dark));
            painter->drawLine(rect.topLeft(), rect.topRight());
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
            painter->setPen(palette.color(QPalette::Light));
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
            painter->drawLine(rect.topRight(), rect.bottomRight());
        } else {
            painter->setPen(palette.color(QPalette::Light));
            painter->drawLine(rect.topLeft(), rect.topRight());
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
            painter->setPen(palette.color(QPalette::Shadow));
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
            painter->drawLine(rect.topRight(), rect.bottomRight());
        }
        rect.adjust(1, 1, -1, -1);
    }

    const QFont font = GetFont();
    painter->setFont(font);
    const int margin = int(GetMargin());
    rect.adjust(margin, 0, -margin, 0);

    const int image = GetImage();
    if (image >= 0 && image < int(grid->GetImageList().size())) {
        const QImage &picture = grid->GetImageList()[image];
        if (picture.width() <= rect.width() && picture.height() <= rect.height())
            painter->drawImage(rect.topLeft(), picture);
        rect.setLeft(rect.left() + picture.width() + margin + 1);
    }

    if (row == 0 && col == grid->GetSortColumn())
        DrawGridSortMarker(painter, rect, font, grid->GetSortAscending(), palette);

    if (IsDisabled())
        text = palette.color(QPalette::Disabled, QPalette::Text);
    painter->setPen(text);
    const unsigned format = GetFormat();
    int flags = int(GridCellAlignment(format));
    QString qtext = QString::fromStdString(GetText());
    if (!GridCellIsSingleLine(format))
        flags |= Qt::TextWordWrap;
    else if (format & DT_END_ELLIPSIS)
        qtext = QFontMetrics(font).elidedText(qtext, Qt::ElideRight, std::max(0, rect.width()));
    painter->drawText(rect, flags, qtext);
    painter->restore();
    return true;
}

} // namespace zyl
