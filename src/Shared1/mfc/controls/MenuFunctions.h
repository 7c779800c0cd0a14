#pragma once

#include <QPoint>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// Menus by position numbers: the popups of a menu (a QMenuBar or a QMenu)
// are numbered 0, 1, 2 ... depth first, a popup before the popups inside
// it; the menu's own level is -1. Separators are never commands.

// The module menu loaded last, used when a window has no menu of its own.
void SetDefaultMenu(QWidget *menu);
QWidget *GetDefaultMenu();

// The popup with the number, its parent and its position there; null (parent
// null, position -1) when the menu has fewer popups.
QMenu *FindPopupMenu(QWidget *menu, int number, QWidget **parent, int *position);

// By command: the popup number and position of the first item with the id
// (-1 and -1 when there is none). By position: the id of the item at the
// position in the popup (-1 when there is none), true when it is above 0.
// Without a menu the main window's, else the default menu is searched.
bool FindMenuCommand(int &id, int &popup, int &position, bool byCommand, QWidget *menu = nullptr);

// Inserts a command (a separator when the text begins with '-') at the
// position in the popup, at its end when the position is past it; the id,
// or 0 when there is no such popup.
int InsertMenuCommand(int popup, int position, const std::string &text, int id,
                      QWidget *menu = nullptr);

// Removes the item at the position in the popup, or the popup itself for
// position -1; false when there is none.
bool RemoveMenuEntry(int popup, int position, QWidget *menu = nullptr);

// Removes the commands from every level of the menu, tidying the
// separators around each so that none doubles, leads or trails.
void RemoveMenuCommands(QWidget *menu, const std::vector<int> &ids);

// The enable and check rule of a command's item; no rule leaves the item
// as it is.
using CommandUpdateRule = std::function<void(int command, QAction &item)>;
void UpdateMenuCommandUI(const CommandUpdateRule &rule, QWidget *menu);

// Gives each item the picture of the bitmap resource "MENUITEM<id>", when
// there is one.
void SetMenuBitmaps(QWidget *menu);

// Shows the first popup of the menu resource at the screen point, or 10, 5
// inside the owner when both coordinates are negative, without the listed
// commands and with the owner's rules applied. With returnCommand the
// chosen command is answered (0 when none) and not run; otherwise it goes
// to runCommand and the answer is non-zero when the menu was shown.
int ShowPopupMenu(int menuResource, QWidget *owner, int x, int y, bool returnCommand,
                  const std::vector<int> &removeIds, const CommandUpdateRule &rule,
                  const std::function<void(int command)> &runCommand);

// How a popup is tracked: shown at the point, answering the chosen item
// (null when dismissed). Tests replace it.
std::function<QAction *(QMenu &popup, QPoint at)> &PopupTrackSeam();

namespace zyl::mfc {
struct MenuItem;
}
// Adds the resource's items to the menu; a command's item runs the function.
void BuildMenuFromResource(QWidget *menu, const std::vector<zyl::mfc::MenuItem> &items,
                           const std::function<void(int command)> &runCommand);
// The command of an item: 0 for separators and popups.
int MenuItemCommand(const QAction *item);
