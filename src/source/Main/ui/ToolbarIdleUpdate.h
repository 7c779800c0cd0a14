#pragma once

#include <QObject>

class QMainWindow;
class QTimer;

namespace zyl {
class CommandRouter;
}

// Keeps the buttons of the frame's visible toolbars up to date with their
// update rules, at most ten times a second while the program waits for
// input. A command's rule runs once for all of its buttons.
class ToolbarIdleUpdate : public QObject {
    Q_OBJECT
  public:
    static constexpr int kIntervalMs = 100;

    ToolbarIdleUpdate(QMainWindow &frame, const zyl::CommandRouter &router);
    // One pass over the visible bars' buttons.
    void UpdateButtons();

  private:
    QMainWindow &m_frame;
    const zyl::CommandRouter &m_router;
    QTimer *m_timer;
};
