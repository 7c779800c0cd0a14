#include "source/Main/ui/FrameDockPanes.h"

#include "source/Main/FramePanes.h"
#include "source/Main/ui/MainPropertiesBar.h"
#include "source/Main/ui/MetadataBar.h"

#include <QMainWindow>

namespace {
constexpr int kPaneWidth = 220;
constexpr int kPaneHeight = 200;
} // namespace

FrameDockPanes::~FrameDockPanes() {
    if (!m_properties)
        return;
    FramePaneServices &services = frameGetPaneServices();
    services.showProperties = nullptr;
    services.clearMetadata = nullptr;
}

void FrameDockPanes::CreatePanes(QMainWindow *frame) {
    m_properties = new CMainPropertiesBar(frame);
    m_metadata = new CMetadataBar(frame);
    for (QDockWidget *pane :
         {static_cast<QDockWidget *>(m_properties), static_cast<QDockWidget *>(m_metadata)}) {
        pane->setAllowedAreas(Qt::AllDockWidgetAreas);
        pane->resize(kPaneWidth, kPaneHeight);
        frame->addDockWidget(Qt::RightDockWidgetArea, pane);
    }
    frame->tabifyDockWidget(m_properties, m_metadata);
    frame->resizeDocks({m_properties}, {kPaneWidth}, Qt::Horizontal);
    m_properties->raise();

    FramePaneServices &services = frameGetPaneServices();
    services.showProperties = [this](const void *item) { m_properties->ShowProperties(item); };
    services.clearMetadata = [this] { m_metadata->ClearMetadata(); };
}

QDockWidget *FrameDockPanes::Pane(int command) const {
    if (command == kPropertiesToggle)
        return m_properties;
    return command == kMetadataToggle ? m_metadata : nullptr;
}

bool FrameDockPanes::IsPaneVisible(int command) const {
    const QDockWidget *pane = Pane(command);
    return pane && !pane->isHidden();
}

void FrameDockPanes::TogglePane(int command) {
    if (QDockWidget *pane = Pane(command))
        pane->setVisible(pane->isHidden());
}
