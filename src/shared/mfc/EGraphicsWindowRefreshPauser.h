#pragma once

#include <functional>
#include <memory>

namespace zyl {

// What the refresh pausers need of the main graphics window; the ui layer
// installs them, and without them the pausers only keep their count.
struct GraphicsRefreshHooks {
    // Holds (true) or releases (false) the window's drawing.
    std::function<void(bool paused)> setPaused;
    // Removes the redraw requests queued for the window; true when there were any.
    std::function<bool()> takeQueuedRefreshes;
    // Queues one redraw request for the window.
    std::function<void()> postRefresh;
};

// While at least one pauser lives, the main graphics window does not redraw.
// All pausers share one pause state; when the last one ends, one redraw is
// requested if a request was held back meanwhile.
class EGraphicsWindowRefreshPauser {
  public:
    EGraphicsWindowRefreshPauser();
    virtual ~EGraphicsWindowRefreshPauser();
    EGraphicsWindowRefreshPauser(const EGraphicsWindowRefreshPauser &) = delete;
    EGraphicsWindowRefreshPauser &operator=(const EGraphicsWindowRefreshPauser &) = delete;

    // Withdraws the redraw requests already queued, to be made good by one
    // redraw when the pause ends.
    void TakePendingRefreshes();

    static GraphicsRefreshHooks &Hooks();

  private:
    class impl;
    // The state of the pausers alive now; empty between pauses.
    static std::weak_ptr<impl> &SharedState();
    std::shared_ptr<impl> m_state;
};

} // namespace zyl
