#include "source/Main/ui/MainPropertiesBar.h"

#include "Shared1/mfc/controls/PropertiesWnd.h"
#include "source/Main/FrameSenders.h"

CMainPropertiesBar::CMainPropertiesBar(QWidget *parent)
    : QDockWidget(QStringLiteral("Properties"), parent),
      m_window(new zyl::ox::PropertiesWnd(this)) {
    setObjectName(QStringLiteral("Properties"));
    using Kind = zyl::ox::PropertyEditorKind;
    // Plain, list, time-step list, numeric, masked, cross section, dataset.
    for (const Kind kind : {Kind::Edit, Kind::List, Kind::List, Kind::Numeric, Kind::Masked,
                            Kind::Browse, Kind::Browse})
        m_window->AddEditor(kind);
    setWidget(m_window);
}

void CMainPropertiesBar::ShowProperties(const void * /*item*/) { m_window->clear(); }

void CMainPropertiesBar::resizeEvent(QResizeEvent *event) {
    QDockWidget::resizeEvent(event);
    frameShowItemProperties(nullptr);
}
