#include "shared/mfc/ResourceTables.h"

namespace zyl::mfc {

std::string ResourceTables::NumberName(int id) {
    std::string name(1, '#');
    name += std::to_string(id);
    return name;
}

void ResourceTables::SetString(int id, const std::string &text) { m_strings[id] = text; }

bool ResourceTables::LoadString(int id, std::string &text) const {
    const auto found = m_strings.find(id);
    text = found == m_strings.end() ? std::string() : found->second;
    return found != m_strings.end();
}

void ResourceTables::SetToolBar(const std::string &name, ToolBarResource toolBar) {
    m_toolBars[name] = std::move(toolBar);
}

const ToolBarResource *ResourceTables::FindToolBar(const std::string &name) const {
    const auto found = m_toolBars.find(name);
    return found == m_toolBars.end() ? nullptr : &found->second;
}

void ResourceTables::SetAccelerators(const std::string &name, std::vector<Accelerator> table) {
    m_accelerators[name] = std::move(table);
}

const std::vector<Accelerator> *ResourceTables::FindAccelerators(const std::string &name) const {
    const auto found = m_accelerators.find(name);
    return found == m_accelerators.end() ? nullptr : &found->second;
}

void ResourceTables::SetMenu(const std::string &name, std::vector<MenuItem> popups) {
    m_menus[name] = std::move(popups);
}

const std::vector<MenuItem> *ResourceTables::FindMenu(const std::string &name) const {
    const auto found = m_menus.find(name);
    return found == m_menus.end() ? nullptr : &found->second;
}

const MenuItem *ResourceTables::FindPopup(const std::string &menu, int number) const {
    const std::vector<MenuItem> *popups = FindMenu(menu);
    if (!popups || number < 0 || number >= static_cast<int>(popups->size()))
        return nullptr;
    return &(*popups)[static_cast<std::size_t>(number)];
}

void ResourceTables::Clear() { *this = ResourceTables(); }

ResourceTables &ProgramResources() {
    static ResourceTables tables;
    return tables;
}

namespace {
std::string CommandStringLine(int id, int line) {
    std::string text;
    ProgramResources().LoadString(id, text);
    const std::size_t newline = text.find('\n');
    if (line == 0)
        return text.substr(0, newline);
    if (newline == std::string::npos)
        return {};
    const std::size_t end = text.find('\n', newline + 1);
    return text.substr(newline + 1, end == std::string::npos ? end : end - newline - 1);
}
} // namespace

std::string CommandPrompt(int id) { return CommandStringLine(id, 0); }
std::string CommandTooltip(int id) { return CommandStringLine(id, 1); }

} // namespace zyl::mfc
