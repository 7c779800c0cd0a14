#pragma once

#include <map>
#include <string>
#include <vector>

namespace zyl::mfc {

// A toolbar resource: its command ids in order (0 is a separator) and the
// name of its button bitmap, a strip of equally wide images, one per button.
struct ToolBarResource {
    std::string bitmap;
    int buttonWidth = 16;
    int buttonHeight = 15;
    std::vector<int> commands;
};

// One key of an accelerator table: a virtual key with its modifiers
// (FSHIFT 0x4, FCONTROL 0x8, FALT 0x10) giving a command.
struct Accelerator {
    unsigned key = 0;
    unsigned modifiers = 0;
    int command = 0;
};

// A menu item: a command, a separator (command 0, no text, no items) or a
// popup holding items.
struct MenuItem {
    std::string text;
    int command = 0;
    std::vector<MenuItem> items;
};

// The program's resources: the string table (a command's string is
// "prompt\ntooltip"), toolbars, accelerator tables and menus. Resources
// known by number are named "#<number>".
class ResourceTables {
  public:
    static std::string NumberName(int id);

    void SetString(int id, const std::string &text);
    // False, and the text emptied, when the table has no string with the id.
    bool LoadString(int id, std::string &text) const;

    void SetToolBar(const std::string &name, ToolBarResource toolBar);
    // Null when there is none.
    const ToolBarResource *FindToolBar(const std::string &name) const;

    void SetAccelerators(const std::string &name, std::vector<Accelerator> table);
    const std::vector<Accelerator> *FindAccelerators(const std::string &name) const;

    // A menu is the list of its menu bar's popups.
    void SetMenu(const std::string &name, std::vector<MenuItem> popups);
    const std::vector<MenuItem> *FindMenu(const std::string &name) const;
    // The popup with that 0-based number of the named menu; null when none.
    const MenuItem *FindPopup(const std::string &menu, int number) const;

    void Clear();

  private:
    std::map<int, std::string> m_strings;
    std::map<std::string, ToolBarResource> m_toolBars;
    std::map<std::string, std::vector<Accelerator>> m_accelerators;
    std::map<std::string, std::vector<MenuItem>> m_menus;
};

// The running program's tables (user-interface thread only).
ResourceTables &ProgramResources();

// The first line of the command's string (its status prompt) and the second
// (its tooltip); empty when missing.
std::string CommandPrompt(int id);
std::string CommandTooltip(int id);

} // namespace zyl::mfc
