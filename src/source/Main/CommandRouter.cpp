#include "source/Main/CommandRouter.h"

namespace zyl {
namespace {

// Keeps only whether an update rule disabled the command.
class EnableProbe : public CCmdUI {
  public:
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool) override {}
    void SetRadio(bool) override {}
    void SetText(const std::string &) override {}
    bool enabled = true;
};

} // namespace

CommandRouter::Entry &CommandRouter::Entry::update(UpdateRule rule) {
    m_update = std::move(rule);
    return *this;
}

CommandRouter::Entry &CommandRouter::Entry::tail(std::vector<CommandTailStep> steps) {
    m_tail = std::move(steps);
    return *this;
}

CommandRouter::Entry &CommandRouter::on(int id, Handler handler) {
    Entry &entry = m_entries[id] = Entry();
    entry.m_handler = std::move(handler);
    return entry;
}

CommandRouter::Entry &CommandRouter::notAvailable(int id, const std::string &owner) {
    Entry &entry = m_entries[id] = Entry();
    entry.m_missingOwner = owner;
    return entry;
}

bool CommandRouter::IsAvailable(int id) const {
    const auto found = m_entries.find(id);
    return found != m_entries.end() && found->second.m_missingOwner.empty();
}

void CommandRouter::Update(int id, CCmdUI &ui) const {
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return;
    if (!found->second.m_missingOwner.empty())
        ui.Enable(false);
    else if (found->second.m_update)
        found->second.m_update(id, ui);
}

CommandRouter::Outcome CommandRouter::Dispatch(int id) const {
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        return Outcome::Unknown;
    const Entry &entry = found->second;
    if (!entry.m_missingOwner.empty()) {
        if (reportNotAvailable)
            reportNotAvailable(id);
        return Outcome::NotAvailable;
    }
    EnableProbe probe;
    Update(id, probe);
    if (!probe.enabled)
        return Outcome::Disabled;
    if (!entry.m_handler(id))
        return Outcome::Failed;
    if (runTailStep)
        for (const CommandTailStep &step : entry.m_tail)
            runTailStep(step);
    return Outcome::Ran;
}

std::map<std::string, std::vector<int>> CommandRouter::NotAvailableByOwner() const {
    std::map<std::string, std::vector<int>> byOwner;
    for (const auto &[id, entry] : m_entries)
        if (!entry.m_missingOwner.empty())
            byOwner[entry.m_missingOwner].push_back(id);
    return byOwner;
}

} // namespace zyl
