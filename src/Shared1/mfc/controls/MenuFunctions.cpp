#include "Shared1/mfc/controls/MenuFunctions.h"

#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/mfc/controls/MainFrame.h"
#include "shared/mfc/ResourceTables.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

namespace {

QWidget *&DefaultMenuSlot() {
    static QWidget *menu = nullptr;
    return menu;
}

// The menu a function works on: the given one, else the main window's,
// else the default menu.
QWidget *MenuOrMain(QWidget *menu) {
    if (menu)
        return menu;
    if (zyl::CMainFrame *frame = zyl::CMainFrame::GetMainFrame())
        if (frame->menuBar() && !frame->menuBar()->actions().isEmpty())
            return frame->menuBar();
    return DefaultMenuSlot();
}

// Walks the popups depth first, counting them; stops at the wanted number.
QMenu *WalkPopups(QWidget *menu, int wanted, int &count, QWidget **parent, int *position) {
    const QList<QAction *> items = menu->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QMenu *popup = items[i]->menu();
        if (!popup)
            continue;
        if (count++ == wanted) {
            if (parent)
                *parent = menu;
            if (position)
                *position = static_cast<int>(i);
            return popup;
        }
        if (QMenu *found = WalkPopups(popup, wanted, count, parent, position))
            return found;
    }
    return nullptr;
}

bool FindCommandIn(QWidget *menu, int id, int number, int &count, int &popup, int &position) {
    const QList<QAction *> items = menu->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (QMenu *inner = items[i]->menu()) {
            const int innerNumber = count++;
            if (FindCommandIn(inner, id, innerNumber, count, popup, position))
                return true;
        } else if (!items[i]->isSeparator() && MenuItemCommand(items[i]) == id) {
            popup = number;
            position = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void RemoveItem(QWidget *menu, QAction *item) {
    menu->removeAction(item);
    item->deleteLater();
}

} // namespace

int MenuItemCommand(const QAction *item) {
    if (!item || item->isSeparator() || item->menu() || !item->data().isValid())
        return 0;
    return item->data().toInt();
}

void SetDefaultMenu(QWidget *menu) { DefaultMenuSlot() = menu; }

QWidget *GetDefaultMenu() { return DefaultMenuSlot(); }

QMenu *FindPopupMenu(QWidget *menu, int number, QWidget **parent, int *position) {
    if (parent)
        *parent = nullptr;
    if (position)
        *position = -1;
    int count = 0;
    return menu && number >= 0 ? WalkPopups(menu, number, count, parent, position) : nullptr;
}

bool FindMenuCommand(int &id, int &popup, int &position, bool byCommand, QWidget *menu) {
    menu = MenuOrMain(menu);
    if (!menu)
        return false;
    if (byCommand) {
        int count = 0;
        if (FindCommandIn(menu, id, -1, count, popup, position))
            return true;
        popup = position = -1;
        return false;
    }
    QWidget *level = popup < 0 ? menu : FindPopupMenu(menu, popup, nullptr, nullptr);
    const QList<QAction *> items = level ? level->actions() : QList<QAction *>();
    if (position < 0 || position >= items.size()) {
        id = -1;
        return false;
    }
    const QAction *item = items[position];
    id = item->isSeparator() ? 0 : item->menu() ? -1 : MenuItemCommand(item);
    return id > 0;
}

int InsertMenuCommand(int popup, int position, const std::string &text, int id, QWidget *menu) {
    QMenu *target = FindPopupMenu(MenuOrMain(menu), popup, nullptr, nullptr);
    if (!target)
        return 0;
    const QList<QAction *> items = target->actions();
    QAction *before = position >= 0 && position < items.size() ? items[position] : nullptr;
    auto *item = new QAction(QString::fromStdString(text), target);
    if (!text.empty() && text.front() == '-') {
        item->setText(QString());
        item->setSeparator(true);
    } else {
        item->setData(id);
    }
    target->insertAction(before, item);
    return id;
}

bool RemoveMenuEntry(int popup, int position, QWidget *menu) {
    QWidget *parent = nullptr;
    int popupPosition = -1;
    QMenu *target = FindPopupMenu(MenuOrMain(menu), popup, &parent, &popupPosition);
    if (!target)
        return false;
    if (position == -1) {
        RemoveItem(parent, target->menuAction());
        return true;
    }
    const QList<QAction *> items = target->actions();
    if (position < 0 || position >= items.size())
        return false;
    RemoveItem(target, items[position]);
    return true;
}

void RemoveMenuCommands(QWidget *menu, const std::vector<int> &ids) {
    if (!menu)
        return;
    for (QAction *item : menu->actions())
        if (QMenu *popup = item->menu())
            RemoveMenuCommands(popup, ids);
    for (int id : ids) {
        const QList<QAction *> items = menu->actions();
        qsizetype at = -1;
        for (qsizetype i = 0; i < items.size() && at < 0; ++i)
            if (MenuItemCommand(items[i]) == id)
                at = i;
        if (at < 0)
            continue;
        const bool separatorBefore = at > 0 && items[at - 1]->isSeparator();
        const bool separatorAfter = at + 1 < items.size() && items[at + 1]->isSeparator();
        const bool wasLast = at + 1 == items.size();
        RemoveItem(menu, items[at]);
        if (separatorBefore && separatorAfter)
            RemoveItem(menu, items[at + 1]);
        else if (separatorAfter && at == 0)
            RemoveItem(menu, items[at + 1]);
        else if (separatorBefore && wasLast)
            RemoveItem(menu, items[at - 1]);
    }
}

void UpdateMenuCommandUI(const CommandUpdateRule &rule, QWidget *menu) {
    if (!rule || !menu)
        return;
    for (QAction *item : menu->actions()) {
        if (item->isSeparator())
            continue;
        if (QMenu *popup = item->menu()) {
            const QList<QAction *> inner = popup->actions();
            if (!inner.isEmpty() && MenuItemCommand(inner.front()) > 0)
                rule(MenuItemCommand(inner.front()), *item);
            UpdateMenuCommandUI(rule, popup);
        } else {
            rule(MenuItemCommand(item), *item);
        }
    }
}

void SetMenuBitmaps(QWidget *menu) {
    for (QAction *item : menu->actions()) {
        if (QMenu *popup = item->menu())
            SetMenuBitmaps(popup);
        const int id = item->isSeparator() ? 0 : item->menu() ? -1 : MenuItemCommand(item);
        const QImage picture = zyl::mfc::LoadBitmapResource("MENUITEM" + std::to_string(id));
        if (!picture.isNull())
            item->setIcon(QPixmap::fromImage(picture));
    }
}

std::function<QAction *(QMenu &popup, QPoint at)> &PopupTrackSeam() {
    static std::function<QAction *(QMenu &, QPoint)> seam;
    return seam;
}

int ShowPopupMenu(int menuResource, QWidget *owner, int x, int y, bool returnCommand,
                  const std::vector<int> &removeIds, const CommandUpdateRule &rule,
                  const std::function<void(int command)> &runCommand) {
    const zyl::mfc::MenuItem *resource = zyl::mfc::ProgramResources().FindPopup(
        zyl::mfc::ResourceTables::NumberName(menuResource), 0);
    if (!resource)
        return 0;
    QMenu popup(owner);
    BuildMenuFromResource(&popup, resource->items, nullptr);
    QPoint at(x, y);
    if (x < 0 && y < 0 && owner)
        at = owner->mapToGlobal(QPoint(10, 5));
    if (!removeIds.empty())
        RemoveMenuCommands(&popup, removeIds);
    UpdateMenuCommandUI(rule, &popup);
    SetMenuBitmaps(&popup);
    QAction *chosen = PopupTrackSeam() ? PopupTrackSeam()(popup, at) : popup.exec(at);
    const int command = MenuItemCommand(chosen);
    if (returnCommand)
        return command;
    if (command > 0 && runCommand)
        runCommand(command);
    return 1;
}

void BuildMenuFromResource(QWidget *menu, const std::vector<zyl::mfc::MenuItem> &items,
                           const std::function<void(int command)> &runCommand) {
    for (const zyl::mfc::MenuItem &item : items) {
        const QString text = QString::fromStdString(item.text);
        if (!item.items.empty() || (item.command == 0 && !item.text.empty())) {
            auto *popup = new QMenu(text, menu);
            BuildMenuFromResource(popup, item.items, runCommand);
            menu->addAction(popup->menuAction());
        } else if (item.command == 0 && item.text.empty()) {
            auto *separator = new QAction(menu);
            separator->setSeparator(true);
            menu->addAction(separator);
        } else {
            auto *action = new QAction(text, menu);
            action->setData(item.command);
            if (runCommand) {
                const int command = item.command;
                QObject::connect(action, &QAction::triggered,
                                 [runCommand, command] { runCommand(command); });
            }
            menu->addAction(action);
        }
    }
}
