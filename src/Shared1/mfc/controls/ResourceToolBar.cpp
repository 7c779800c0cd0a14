#include "Shared1/mfc/controls/ResourceToolBar.h"

#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/qt/TextConversion.h"
#include "shared/mfc/FrameStatusText.h"
#include "shared/mfc/ResourceTables.h"

#include <QActionGroup>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zyl::mfc {

namespace {

// Tooltip texts had an 80-character buffer, terminator included.
constexpr int kToolTipLength = 79;

// Stands in for a button image whose bitmap is missing.
QPixmap PlaceholderGlyph(int width, int height) {
    QPixmap glyph(width, height);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(1, 1, width - 3, height - 3);
    return glyph;
}

// Image index of a button: separators take no image.
int ImageIndexOfButton(const QList<QAction *> &actions, int index) {
    int image = 0;
    for (int i = 0; i < index; ++i)
        if (!actions[i]->isSeparator())
            ++image;
    return image;
}

} // namespace

ResourceToolBar::ResourceToolBar(QWidget *parent) : QToolBar(parent) { setMouseTracking(true); }

bool ResourceToolBar::LoadToolBarResource(const std::string &name, const char *caption) {
    const ToolBarResource *resource = ProgramResources().FindToolBar(name);
    if (!resource)
        return false;
    clear();
    const QImage strip = LoadBitmapResource(resource->bitmap);
    setIconSize(QSize(resource->buttonWidth, resource->buttonHeight));
    auto *group = m_checkGroup ? new QActionGroup(this) : nullptr;
    int image = 0;
    for (int command : resource->commands) {
        if (command == 0) {
            addSeparator();
            continue;
        }
        QAction *action = addAction(QString());
        action->setData(command);
        QString tip = qt::ToQString(CommandTooltip(command));
        action->setToolTip(tip.left(kToolTipLength));
        // Toolbar bitmaps are drawn on the classic light grey, which shows as
        // the bar's own background.
        QPixmap icon = QPixmap::fromImage(
            BitmapSlice(strip, image++, resource->buttonWidth, resource->buttonHeight, 0xC0C0C0));
        action->setIcon(
            icon.isNull() ? PlaceholderGlyph(resource->buttonWidth, resource->buttonHeight) : icon);
        if (group) {
            action->setCheckable(true);
            group->addAction(action);
        }
        connect(action, &QAction::triggered, this,
                [this, command] { Q_EMIT CommandTriggered(command); });
        if (QWidget *button = widgetForAction(action)) {
            button->setMouseTracking(true);
            button->installEventFilter(this);
        }
    }
    if (caption)
        setWindowTitle(qt::ToQString(caption));
    return true;
}

void ResourceToolBar::SetImageLists(int normalId, int disabledId, int hotId,
                                    std::uint32_t maskColour, int width, int height) {
    const QImage normal = LoadBitmapResource(normalId);
    const QImage disabled = LoadBitmapResource(disabledId);
    const QImage hot = LoadBitmapResource(hotId);
    setIconSize(QSize(width, height));
    const QList<QAction *> list = actions();
    for (int i = 0; i < list.size(); ++i) {
        if (list[i]->isSeparator())
            continue;
        const int image = ImageIndexOfButton(list, i);
        QIcon icon;
        const std::pair<const QImage *, QIcon::Mode> modes[] = {
            {&normal, QIcon::Normal}, {&disabled, QIcon::Disabled}, {&hot, QIcon::Active}};
        for (const auto &[strip, mode] : modes) {
            const QPixmap slice =
                QPixmap::fromImage(BitmapSlice(*strip, image, width, height, maskColour));
            if (!slice.isNull())
                icon.addPixmap(slice, mode);
        }
        list[i]->setIcon(icon);
    }
}

int ResourceToolBar::GetButtonCommand(int index) const {
    QAction *action = GetButtonAction(index);
    return action && !action->isSeparator() ? action->data().toInt() : 0;
}

QAction *ResourceToolBar::GetButtonAction(int index) const {
    const QList<QAction *> list = actions();
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

bool ResourceToolBar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove) {
        for (QAction *action : actions())
            if (widgetForAction(action) == watched) {
                SetFrameStatusText(CommandPrompt(action->data().toInt()).c_str());
                break;
            }
    }
    return QToolBar::eventFilter(watched, event);
}

void ResourceToolBar::mouseMoveEvent(QMouseEvent *event) {
    // Moves over a button come here too when the button leaves them.
    const QAction *action = actionAt(event->position().toPoint());
    if (!action || action->isSeparator())
        SetFrameStatusText("");
    QToolBar::mouseMoveEvent(event);
}

} // namespace zyl::mfc
