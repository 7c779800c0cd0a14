#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zyl {

// What an update rule sets on every item (menu item, toolbar button) of a
// command.
class CCmdUI {
  public:
    virtual ~CCmdUI() = default;
    virtual void Enable(bool on) = 0;
    virtual void SetCheck(bool on) = 0;
    virtual void SetRadio(bool on) = 0;
    virtual void SetText(const std::string &text) = 0;
};

// One step of the refresh run after a command's operation.
struct CommandTailStep {
    enum Kind { DisplayGroup, Redraw, Modified, ModifiedCleared, FrameAll, RefreshAll };
    Kind kind;
    int group = 0; // of a DisplayGroup step
};

// Routes command ids to their handlers. A handler answers false when its
// operation failed or was cancelled, which skips the refresh tail. A command
// whose owner is not in the program yet is routed as "not available": its
// update disables it, and a dispatch only reports that.
class CommandRouter {
  public:
    using Handler = std::function<bool(int id)>;
    using UpdateRule = std::function<void(int id, CCmdUI &ui)>;

    class Entry {
      public:
        Entry &update(UpdateRule rule);
        Entry &tail(std::vector<CommandTailStep> steps);

      private:
        friend class CommandRouter;
        Handler m_handler;
        UpdateRule m_update;
        std::vector<CommandTailStep> m_tail;
        std::string m_missingOwner;
    };

    enum class Outcome { Unknown, NotAvailable, Disabled, Failed, Ran };

    // A later registration of an id replaces the earlier one.
    Entry &on(int id, Handler handler);
    Entry &notAvailable(int id, const std::string &owner);

    bool IsRouted(int id) const { return m_entries.count(id) != 0; }
    bool IsAvailable(int id) const;
    // Applies the command's rule; a command without one stays enabled.
    void Update(int id, CCmdUI &ui) const;
    // Runs the update first: a command it disables is not run.
    Outcome Dispatch(int id) const;
    // The ids routed as "not available", by owner.
    std::map<std::string, std::vector<int>> NotAvailableByOwner() const;

    // Where the tail steps and the "not available" report go.
    std::function<void(const CommandTailStep &step)> runTailStep;
    std::function<void(int id)> reportNotAvailable;

  private:
    std::map<int, Entry> m_entries;
};

} // namespace zyl
