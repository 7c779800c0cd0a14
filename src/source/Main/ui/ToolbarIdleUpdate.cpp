#include "source/Main/ui/ToolbarIdleUpdate.h"

#include "Shared1/mfc/controls/ResourceToolBar.h"
#include "source/Main/CommandRouter.h"
#include "source/Main/ui/ActionCmdUI.h"

#include <QMainWindow>
#include <QTimer>

#include <map>
#include <vector>

ToolbarIdleUpdate::ToolbarIdleUpdate(QMainWindow &frame, const zyl::CommandRouter &router)
    : QObject(&frame), m_frame(frame), m_router(router), m_timer(new QTimer(this)) {
    m_timer->setInterval(kIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &ToolbarIdleUpdate::UpdateButtons);
    m_timer->start();
}

void ToolbarIdleUpdate::UpdateButtons() {
    std::map<int, std::vector<QAction *>> buttonsByCommand;
    for (const auto *bar : m_frame.findChildren<zyl::mfc::ResourceToolBar *>()) {
        if (bar->isHidden())
            continue;
        for (int index = 0; index < bar->GetButtonCount(); ++index)
            if (const int command = bar->GetButtonCommand(index); command != 0)
                buttonsByCommand[command].push_back(bar->GetButtonAction(index));
    }
    for (auto &[command, buttons] : buttonsByCommand) {
        ActionCmdUI ui(std::move(buttons));
        m_router.Update(command, ui);
    }
}
