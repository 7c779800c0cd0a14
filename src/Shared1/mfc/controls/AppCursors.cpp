#include "Shared1/mfc/controls/AppCursors.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"

#include <QImage>
#include <QPixmap>

#include <optional>
#include <string>

namespace {

std::optional<QCursor> PictureCursor(const std::string &name) {
    const QImage picture(QString::fromStdString("cursors:" + name + ".png"));
    if (picture.isNull())
        return std::nullopt;
    int x = picture.width() / 2;
    int y = picture.height() / 2;
    const QStringList hotSpot = picture.text("HotSpot").split(',');
    if (hotSpot.size() == 2) {
        x = hotSpot[0].trimmed().toInt();
        y = hotSpot[1].trimmed().toInt();
    }
    return QCursor(QPixmap::fromImage(picture), x, y);
}

struct NamedCursor {
    int kind;
    const char *name;
    int number; // 0: none
    Qt::CursorShape shape;
};

constexpr NamedCursor kNamedCursors[] = {
    {2, "CROSSHAIR", 411, Qt::CrossCursor},  {5, "ZOOMIN", 418, Qt::ArrowCursor},
    {6, "ZOOMOUT", 419, Qt::ArrowCursor},    {7, "PAN", 412, Qt::OpenHandCursor},
    {8, "ROTATE", 415, Qt::ArrowCursor},     {9, "KNIFE", 0, Qt::ArrowCursor},
    {10, "PANUP", 414, Qt::ArrowCursor},     {11, "PANDOWN", 413, Qt::ArrowCursor},
    {12, "TREEMULTI", 416, Qt::ArrowCursor}, {13, "TREESINGLE", 417, Qt::ArrowCursor}};

} // namespace

QCursor appLoadCursor(int kind) {
    switch (kind) {
    case 0:
        return QCursor(Qt::ArrowCursor);
    case 1:
        return QCursor(Qt::IBeamCursor);
    case 3:
        return QCursor(Qt::WaitCursor);
    case 4:
        return QCursor(Qt::ForbiddenCursor);
    default:
        break;
    }
    for (const NamedCursor &named : kNamedCursors) {
        if (named.kind != kind)
            continue;
        if (auto cursor = PictureCursor(named.name))
            return *cursor;
        if (named.number != 0)
            if (auto cursor = PictureCursor(std::to_string(named.number)))
                return *cursor;
        // The pan cursors up and down fall back to the pan hand.
        if (kind == 10 || kind == 11)
            return appLoadCursor(7);
        return QCursor(named.shape);
    }
    if (auto cursor = PictureCursor(std::to_string(kind)))
        return *cursor;
    return QCursor(Qt::ArrowCursor);
}

void appSetGraphicsCursor(int kind) {
    if (zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent())
        window->SetToolCursor(appLoadCursor(kind));
}

void gwSetCursorKind(int kind) {
    zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent();
    if (!window)
        return;
    if (kind == -1) {
        window->SetOverrideCursor(nullptr);
        return;
    }
    const QCursor cursor = appLoadCursor(kind);
    window->SetOverrideCursor(&cursor);
}
