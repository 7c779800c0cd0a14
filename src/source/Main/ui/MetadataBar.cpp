#include "source/Main/ui/MetadataBar.h"

#include "Shared1/mfc/controls/PropertiesWnd.h"

CMetadataBar::CMetadataBar(QWidget *parent)
    : QDockWidget(QStringLiteral("Metadata"), parent), m_window(new zyl::ox::PropertiesWnd(this)) {
    setObjectName(QStringLiteral("Metadata"));
    using Kind = zyl::ox::PropertyEditorKind;
    // Plain, list, masked, date, add field, change coordinates.
    for (const Kind kind :
         {Kind::Edit, Kind::List, Kind::Masked, Kind::Calendar, Kind::Browse, Kind::Browse})
        m_window->AddEditor(kind);
    setWidget(m_window);
}

void CMetadataBar::ClearMetadata() { m_window->clear(); }
