#include "shared/mfc/ResourceText.h"

#include "shared/mfc/ResourceTables.h"

#include "MainResources.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <vector>

namespace zyl::mfc {
namespace {

constexpr int kResourceMenuCount = 31;

struct ResourceLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Fields are separated by "|" with one space on each side, which is not
// part of the field; further spaces are (a tooltip may start with spaces).
std::vector<std::string> SplitResourceFields(std::string_view line) {
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::vector<std::string> fields;
    for (;;) {
        const auto bar = line.find('|');
        std::string_view field = line.substr(0, bar);
        if (!fields.empty() && !field.empty() && field.front() == ' ')
            field.remove_prefix(1);
        if (bar != std::string_view::npos && !field.empty() && field.back() == ' ')
            field.remove_suffix(1);
        fields.emplace_back(field);
        if (bar == std::string_view::npos)
            break;
        line.remove_prefix(bar + 1);
    }
    return fields;
}

int ResourceNumber(const std::string &field, const char *what) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size() || value < 0)
        throw ResourceLineError(std::string("bad ") + what + " \"" + field + "\"");
    return value;
}

// "-" is a separator (0).
int ResourceCommand(const std::string &field) {
    return field == "-" ? 0 : ResourceNumber(field, "command id");
}

std::vector<int> ResourceNumberSet(const std::string &field, const char *what) {
    std::vector<int> numbers;
    std::string_view rest = field;
    while (true) {
        const auto comma = rest.find(',');
        const std::string part(rest.substr(0, comma));
        const auto dash = part.find('-');
        if (dash == std::string::npos) {
            numbers.push_back(ResourceNumber(part, what));
        } else {
            const int first = ResourceNumber(part.substr(0, dash), what);
            const int last = ResourceNumber(part.substr(dash + 1), what);
            if (last < first)
                throw ResourceLineError(std::string("bad ") + what + " range \"" + part + "\"");
            for (int n = first; n <= last; ++n)
                numbers.push_back(n);
        }
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return numbers;
}

// "\t" in a resource text is the tab before the shortcut text.
std::string ResourceItemText(const std::string &field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 't') {
            text += '\t';
            ++i;
        } else {
            text += field[i];
        }
    }
    return text;
}

// The number of a function key "F1" to "F24"; 0 for any other text.
int ResourceFunctionKey(const std::string &key) {
    int number = 0;
    if (key.size() < 2 || key[0] != 'F')
        return 0;
    const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
    const bool whole = error == std::errc() && end == key.data() + key.size();
    return whole && number >= 1 && number <= 24 ? number : 0;
}

Accelerator ResourceAccelerator(const std::string &keyField, int command) {
    static const std::map<std::string, unsigned> modifiers{
        {"Shift", 0x4}, {"Ctrl", 0x8}, {"Alt", 0x10}};
    static const std::map<std::string, unsigned> namedKeys{
        {"Left", 0x25}, {"Up", 0x26}, {"Right", 0x27}, {"Down", 0x28}, {"Delete", 0x2E}};
    Accelerator accelerator;
    accelerator.command = command;
    std::string_view rest = keyField;
    for (auto plus = rest.find('+'); plus != std::string_view::npos; plus = rest.find('+')) {
        const auto found = modifiers.find(std::string(rest.substr(0, plus)));
        if (found == modifiers.end())
            throw ResourceLineError("bad key \"" + keyField + "\"");
        accelerator.modifiers |= found->second;
        rest.remove_prefix(plus + 1);
    }
    const std::string key(rest);
    if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9'))) {
        accelerator.key = static_cast<unsigned char>(key[0]);
    } else if (const int function = ResourceFunctionKey(key); function > 0) {
        accelerator.key = 0x70 + static_cast<unsigned>(function) - 1;
    } else if (const auto named = namedKeys.find(key); named != namedKeys.end()) {
        accelerator.key = named->second;
    } else {
        throw ResourceLineError("bad key \"" + keyField + "\"");
    }
    return accelerator;
}

std::vector<std::string> ResourcePath(const std::string &field) {
    std::vector<std::string> path;
    if (field.empty())
        return path;
    std::string_view rest = field;
    for (;;) {
        const auto arrow = rest.find(" > ");
        path.emplace_back(rest.substr(0, arrow));
        if (arrow == std::string_view::npos)
            break;
        rest.remove_prefix(arrow + 3);
    }
    return path;
}

// The popup at the path below the level, made on first use; top-level titles
// must be declared, deeper popups come into being in the order of the lines.
MenuItem &ResourcePopupAt(std::vector<MenuItem> &level, const std::vector<std::string> &path,
                          bool topDeclared) {
    std::vector<MenuItem> *items = &level;
    MenuItem *popup = nullptr;
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        MenuItem *found = nullptr;
        for (MenuItem &item : *items)
            if (item.command == 0 && item.text == path[depth] &&
                (!item.items.empty() || depth == 0))
                found = &item;
        if (!found) {
            if (depth == 0 && topDeclared)
                throw ResourceLineError("no menu \"" + path[depth] + "\" in the menu bar");
            items->push_back(MenuItem{path[depth], 0, {}});
            found = &items->back();
        }
        popup = found;
        items = &found->items;
    }
    return *popup;
}

void AddResourceItem(MenuItem &popup, int command, const std::string &text) {
    if (command == 0 && !text.empty())
        throw ResourceLineError("a separator has no text");
    if (command != 0 && text.empty())
        throw ResourceLineError("an item needs a text");
    popup.items.push_back(MenuItem{ResourceItemText(text), command, {}});
}

class ResourceTextReader {
  public:
    explicit ResourceTextReader(ResourceTables &tables) : m_tables(tables) {}

    void Line(const std::vector<std::string> &fields) {
        const std::string &kind = fields[0];
        if (kind == "menubar")
            MenuBar(fields);
        else if (kind == "item")
            Item(fields);
        else if (kind == "popup")
            Popup(fields);
        else if (kind == "popupitem")
            PopupItem(fields);
        else if (kind == "accel")
            AcceleratorLine(fields);
        else if (kind == "toolbar")
            ToolBar(fields);
        else if (kind == "tooltip" || kind == "status")
            String(fields);
        else
            throw ResourceLineError("unknown declaration \"" + kind + "\"");
    }

    void Store() {
        for (auto &[number, popups] : m_menus)
            m_tables.SetMenu("MAINMENU" + std::to_string(number), std::move(popups));
        for (auto &[number, popup] : m_popups)
            m_tables.SetMenu(ResourceTables::NumberName(number), {std::move(popup)});
        m_tables.SetAccelerators(ResourceTables::NumberName(1), std::move(m_accelerators));
        for (auto &[name, toolBar] : m_toolBars)
            m_tables.SetToolBar(name, std::move(toolBar));
        for (auto &[id, texts] : m_strings)
            m_tables.SetString(id, texts.first + "\n" + texts.second);
    }

  private:
    static void Expect(const std::vector<std::string> &fields, std::size_t count,
                       bool orMore = false) {
        if (fields.size() < count || (!orMore && fields.size() > count))
            throw ResourceLineError("\"" + fields[0] + "\" takes " + std::to_string(count - 1) +
                                    (orMore ? " or more fields" : " fields"));
    }

    static std::vector<int> Menus(const std::string &field) {
        std::vector<int> menus = ResourceNumberSet(field, "menu number");
        for (const int menu : menus)
            if (menu >= kResourceMenuCount)
                throw ResourceLineError("no main menu " + std::to_string(menu));
        return menus;
    }

    void MenuBar(const std::vector<std::string> &fields) {
        Expect(fields, 3, true);
        for (const int menu : Menus(fields[1])) {
            if (m_menus.count(menu))
                throw ResourceLineError("menu bar " + std::to_string(menu) + " given twice");
            auto &popups = m_menus[menu];
            for (std::size_t i = 2; i < fields.size(); ++i)
                popups.push_back(MenuItem{fields[i], 0, {}});
        }
    }

    void Item(const std::vector<std::string> &fields) {
        Expect(fields, 5);
        const int command = ResourceCommand(fields[1]);
        const auto path = ResourcePath(fields[3]);
        if (path.empty())
            throw ResourceLineError("an item needs a menu path");
        for (const int menu : Menus(fields[2])) {
            const auto bar = m_menus.find(menu);
            if (bar == m_menus.end())
                throw ResourceLineError("menu " + std::to_string(menu) + " has no menu bar");
            AddResourceItem(ResourcePopupAt(bar->second, path, true), command, fields[4]);
        }
    }

    void Popup(const std::vector<std::string> &fields) {
        Expect(fields, 3);
        const int number = ResourceNumber(fields[1], "popup number");
        if (!m_popups.emplace(number, MenuItem{fields[2], 0, {}}).second)
            throw ResourceLineError("popup " + fields[1] + " given twice");
    }

    void PopupItem(const std::vector<std::string> &fields) {
        Expect(fields, 5);
        const int command = ResourceCommand(fields[1]);
        const auto path = ResourcePath(fields[3]);
        for (const int number : ResourceNumberSet(fields[2], "popup number")) {
            const auto popup = m_popups.find(number);
            if (popup == m_popups.end())
                throw ResourceLineError("popup " + std::to_string(number) + " is not declared");
            MenuItem &target =
                path.empty() ? popup->second : ResourcePopupAt(popup->second.items, path, false);
            AddResourceItem(target, command, fields[4]);
        }
    }

    void AcceleratorLine(const std::vector<std::string> &fields) {
        Expect(fields, 3);
        const Accelerator accelerator =
            ResourceAccelerator(fields[1], ResourceNumber(fields[2], "command id"));
        for (const Accelerator &known : m_accelerators)
            if (known.key == accelerator.key && known.modifiers == accelerator.modifiers)
                throw ResourceLineError("key " + fields[1] + " given twice");
        m_accelerators.push_back(accelerator);
    }

    void ToolBar(const std::vector<std::string> &fields) {
        Expect(fields, 4);
        ToolBarResource toolBar;
        toolBar.bitmap = fields[2];
        toolBar.buttonWidth = 16;
        toolBar.buttonHeight = 16;
        toolBar.commands = ResourceNumberSet(fields[3], "command id");
        if (!m_toolBars.emplace(fields[1], std::move(toolBar)).second)
            throw ResourceLineError("toolbar " + fields[1] + " given twice");
    }

    // A command's string is "status\ntooltip".
    void String(const std::vector<std::string> &fields) {
        Expect(fields, 3);
        auto &texts = m_strings[ResourceNumber(fields[1], "command id")];
        std::string &slot = fields[0] == "tooltip" ? texts.second : texts.first;
        if (!slot.empty())
            throw ResourceLineError(fields[0] + " of " + fields[1] + " given twice");
        slot = fields[2];
    }

    ResourceTables &m_tables;
    std::map<int, std::vector<MenuItem>> m_menus;
    std::map<int, MenuItem> m_popups;
    std::vector<Accelerator> m_accelerators;
    std::map<std::string, ToolBarResource> m_toolBars;
    std::map<int, std::pair<std::string, std::string>> m_strings;
};

} // namespace

std::string ReadResourceText(std::string_view text, const std::string &fileName,
                             ResourceTables &tables) {
    ResourceTextReader reader(tables);
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos || line.front() == '#')
            continue;
        try {
            reader.Line(SplitResourceFields(line));
        } catch (const ResourceLineError &error) {
            return fileName + ":" + std::to_string(lineNumber) + ": " + error.what();
        }
    }
    reader.Store();
    return {};
}

std::string LoadProgramResourceText() {
    return ReadResourceText(yvd_build::kMainResources, "MainResources.txt", ProgramResources());
}

} // namespace zyl::mfc
