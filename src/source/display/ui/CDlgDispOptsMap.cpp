#include "source/display/ui/CDlgDispOptsMap.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/spreadsheet/GridCellStyleCtrls.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/feature/coveragerec.h"
#include "shared/graphics/grReservedColors.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Feature/CoverageType.h"
#include "source/display/dpDispOptsPageActions.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpMapDisplaySwitches.h"
#include "source/display/gl/ESymbolTableLegends.h"
#include "source/display/ui/CDlgDisplayChoices.h"
#include "source/display/ui/CDlgGeneralLegend.h"
#include "source/display/ui/CDlgTransparencyOptionsYVD.h"
#include "source/display/ui/dpDispOptsPageControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cstring>

namespace {

static_assert(sizeof(zyl::Font) == sizeof(zyl::ColTypeFONT::FontDescription),
              "a font record travels through the text cells as its 64 bytes");

zyl::ColTypeFONT::FontDescription MapFontBytes(const zyl::Font &font) {
    zyl::ColTypeFONT::FontDescription bytes{};
    std::memcpy(bytes.data(), &font, bytes.size());
    return bytes;
}

zyl::Font MapFontOfBytes(const zyl::ColTypeFONT::FontDescription &bytes) {
    zyl::Font font;
    std::memcpy(&font, bytes.data(), bytes.size());
    return font;
}

} // namespace

CDlgDispOptsMap::CDlgDispOptsMap(QWidget *parent) : CPropertyPageJUVL(kTemplateId, parent) {
    setWindowTitle("Map");
    auto *layout = new QGridLayout(this);

    auto *tableBox = Control(4, new QGroupBox);
    auto *tableLayout = new QGridLayout(tableBox);
    tableLayout->addWidget(Control(2240, new QLabel("Coverage type:")), 0, 0);
    m_coverageTypes = Control(kCoverageTypeId, new zyl::CComboBoxJUVL);
    std::vector<std::string> names;
    feGetCoverageTypeNames(names);
    for (const std::string &name : names)
        m_coverageTypes->AddString(name);
    tableLayout->addWidget(m_coverageTypes, 0, 1);
    m_table = Control(kTableId, new zyl::CSpreadSheetJUVL);
    tableLayout->addWidget(m_table, 1, 0, 1, 2);
    tableLayout->setColumnStretch(1, 1);
    layout->addWidget(tableBox, 0, 0, 3, 1);

    auto *drawingBox = Control(2142, new QGroupBox("Drawing Options"));
    auto *drawingLayout = new QVBoxLayout(drawingBox);
    const std::pair<int, const char *> drawingSwitches[] = {
        {kTextId, "Text"}, {kLinesId, "Lines"}, {kRectanglesId, "Rectangles"}, {kOvalsId, "Ovals"}};
    for (const auto &[id, caption] : drawingSwitches)
        drawingLayout->addWidget(Control(id, new zyl::CToggleBoxJUVL(caption)));
    layout->addWidget(drawingBox, 0, 1);

    auto *legendBox = Control(2026, new QGroupBox("Legends"));
    auto *legendLayout = new QGridLayout(legendBox);
    m_soilLegend = Control(kSoilLegendId, new zyl::CToggleBoxJUVL("Soil Type Legend"));
    m_soilLegendOptions = Control(kSoilLegendOptionsId, new zyl::CButtonJUVL("Options..."));
    m_landUseLegend = Control(kLandUseLegendId, new zyl::CToggleBoxJUVL("Land Use Legend"));
    m_landUseLegendOptions = Control(kLandUseLegendOptionsId, new zyl::CButtonJUVL("Options..."));
    legendLayout->addWidget(m_soilLegend, 0, 0);
    legendLayout->addWidget(m_soilLegendOptions, 0, 1);
    legendLayout->addWidget(m_landUseLegend, 1, 0);
    legendLayout->addWidget(m_landUseLegendOptions, 1, 1);
    layout->addWidget(legendBox, 1, 1);

    auto *transparency =
        Control(kTransparencyId, new zyl::CButtonJUVL("Set Polygon Transparency..."));
    layout->addWidget(transparency, 2, 1, Qt::AlignTop);
    layout->setColumnStretch(0, 1);

    connect(m_coverageTypes, &QComboBox::currentIndexChanged, this, [this] { FillTable(); });
    connect(m_soilLegend, &QCheckBox::clicked, this, [this] { EnableLegendOptions(); });
    connect(m_landUseLegend, &QCheckBox::clicked, this, [this] { EnableLegendOptions(); });
    connect(m_soilLegendOptions, &QPushButton::clicked, this,
            [] { dpEditGeneralLegend(dpGetSoilGroupLegend()); });
    connect(m_landUseLegendOptions, &QPushButton::clicked, this,
            [] { dpEditGeneralLegend(dpGetLandUseLegend()); });
    // Stored at once, not on the page's OK.
    connect(transparency, &QPushButton::clicked, this, [] {
        CDlgTransparencyOptionsYVD dialog(dpFeaturePolygonTransparency(0, false),
                                          "Set Feature Polygon Transparency");
        if (dialog.DoModal() == zyl::mfc::IDOK)
            dpFeaturePolygonTransparency(dialog.GetTransparency(), true);
    });
}

void CDlgDispOptsMap::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    DDX_CheckBool(pDX, kTextId, m_record.m_displaymaptext);
    DDX_CheckBool(pDX, kLinesId, m_record.m_displaymapline);
    DDX_CheckBool(pDX, kRectanglesId, m_record.m_displaymaprect);
    DDX_CheckBool(pDX, kOvalsId, m_record.m_displaymapoval);
}

bool CDlgDispOptsMap::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    m_soilLegend->setChecked(g_soilgrouplegend);
    m_landUseLegend->setChecked(g_landuselegend);
    EnableLegendOptions();
    // Without an active coverage the type is -1, which lists as "General".
    {
        const QSignalBlocker quiet(m_coverageTypes);
        m_coverageTypes->SetCurSel(feCoverageTypeToIndex(feGetCoverageType(feGetActiveCoverage())));
    }
    FillTable();
    setMinimumSize(size());
    return true;
}

void CDlgDispOptsMap::EnableLegendOptions() {
    m_soilLegendOptions->setEnabled(m_soilLegend->isChecked());
    m_landUseLegendOptions->setEnabled(m_landUseLegend->isChecked());
}

const std::vector<MapOptionsRow> &CDlgDispOptsMap::ShownRows() const {
    return dpMapOptionsRows(
        dpMapOptionsTableOf(feCoverageTypeFromIndex(m_coverageTypes->GetCurSel())));
}

void CDlgDispOptsMap::FillTable() {
    const std::vector<MapOptionsRow> &rows = ShownRows();
    m_table->DeleteAllItems();
    m_table->SetFixedRowCount(0);
    m_table->SetFixedColumnCount(0);
    m_table->SetRowCount(int(rows.size()));
    m_table->SetColumnCount(4);
    zyl::Color4 white;
    grGetReservedColor(0, white);
    m_table->SetGridBkColor(zyl::GridColour(white.ToColorRef()));
    m_table->SetColumnType(std::make_shared<zyl::ColTypeTOG>(kSwitchColumn, "", false));
    m_table->SetColumnWidth(kSwitchColumn, 16);
    for (int index = 0; index < int(rows.size()); ++index)
        FillRow(index, rows[index]);
    m_table->AutoSizeColumn(0);
    m_table->AutoSizeRows();
    if (rows.back().value == MapRowValue::Button)
        m_table->SetRowHeight(int(rows.size()) - 1, 20);
    m_table->SetFixedRowCount(1);
    m_table->SetFixedColumnCount(1);
    m_table->AutoSizeColumn(kLabelColumn);
    m_table->AutoSizeColumn(kValueColumn);
    m_table->Refresh();
}

void CDlgDispOptsMap::FillRow(int index, const MapOptionsRow &row) {
    m_table->SetItemText(index, kLabelColumn, row.label);
    if (row.toggle == MapRowSwitch::None)
        m_table->SetCellType(index, zyl::COLTYPE_NONE,
                             std::make_shared<zyl::ColType>(kSwitchColumn, zyl::COLTYPE_NONE));
    else
        m_table->SetItemData(index, kSwitchColumn, dpMapRowSwitchState(m_record, row) ? 1 : 0);

    if (row.value == MapRowValue::Attribute) {
        FillValueCell(index, *m_record.Attribute(row.key));
    } else if (row.value == MapRowValue::Button) {
        m_table->SetCellType(index, zyl::COLTYPE_BTN,
                             std::make_shared<zyl::ColTypeBTN>(kValueColumn, row.key));
    } else if (row.look != MapCellLook::Plain) {
        // A section's four cells, or a flag row's empty value cell.
        const int first = row.value == MapRowValue::Section ? 0 : kValueColumn;
        for (int col = first; col <= kValueColumn; ++col) {
            if (row.look == MapCellLook::Disabled)
                m_table->SetItemEnabled(index, col, false);
            else
                m_table->SetItemReadOnly(index, col, true);
        }
    }
}

void CDlgDispOptsMap::FillValueCell(int index, const EDispAtt &attribute) {
    const MapAttributeValue value = dpMapAttributeValue(attribute);
    if (attribute.GetKind() == EDispAtt::Text) {
        const auto defaultFont = MapFontBytes(*zyl::GetDefaultFontRecord());
        m_table->SetCellType(
            index, zyl::COLTYPE_FONT,
            std::make_shared<zyl::ColTypeFONT>(kValueColumn, 0, defaultFont, 0, 0, 0, 2, 0, 0, 0));
        zyl::GridTextRecord record =
            *static_cast<const zyl::CGridCellTextCtrl *>(m_table->GetCell(index, kValueColumn))
                 ->Record();
        record.colour = value.colour;
        record.font = MapFontBytes(value.font);
        m_table->SetItemData(index, kValueColumn, reinterpret_cast<std::intptr_t>(&record));
        return;
    }
    std::shared_ptr<zyl::ColType> type;
    if (attribute.GetKind() == EDispAtt::Point)
        type = std::make_shared<zyl::ColTypePNT>(kValueColumn, 0, 1);
    else if (attribute.GetKind() == EDispAtt::Symbol)
        type = std::make_shared<zyl::ColTypeSYM>(kValueColumn, 0, 0, 1);
    else
        type = std::make_shared<zyl::ColTypeLIN>(kValueColumn, 0, 0, 1);
    m_table->SetCellType(index, type->m_kind, type);
    const zyl::GridStyleRecord record{value.colour, value.first, value.second};
    m_table->SetItemData(index, kValueColumn, reinterpret_cast<std::intptr_t>(&record));
}

MapAttributeValue CDlgDispOptsMap::ReadValueCell(int index) const {
    MapAttributeValue value;
    const zyl::CGridCellBase *cell = m_table->GetCell(index, kValueColumn);
    if (const auto *text = dynamic_cast<const zyl::CGridCellTextCtrl *>(cell);
        text && text->Record()) {
        value.colour = text->Record()->colour;
        value.font = MapFontOfBytes(text->Record()->font);
    } else if (const auto *style =
                   dynamic_cast<const zyl::CGridCellRecordCtrl<zyl::GridStyleRecord> *>(cell);
               style && style->Record()) {
        value.colour = style->Record()->colour;
        value.first = style->Record()->first;
        value.second = style->Record()->second;
    }
    return value;
}

long CDlgDispOptsMap::OnGridNotify(int, int code, int row, int col, zyl::CGridItem *) {
    if (code == zyl::gridnotify::CellAction)
        OnCellChanged(row, col);
    return 0;
}

void CDlgDispOptsMap::OnCellChanged(int row, int col) {
    const std::vector<MapOptionsRow> &rows = ShownRows();
    if (row < 0 || row >= int(rows.size()))
        return;
    if (col == kSwitchColumn) {
        dpApplyMapSwitchCell(m_record, rows[row], m_table->GetItemData(row, col) != 0);
    } else if (col == kValueColumn) {
        const bool attributeRow = rows[row].value == MapRowValue::Attribute;
        OpenRowDialog(dpApplyMapValueCell(m_record, rows[row],
                                          attributeRow ? ReadValueCell(row) : MapAttributeValue{}));
    }
}

void CDlgDispOptsMap::OpenRowDialog(MapCellAction action) {
    switch (action) {
    case MapCellAction::EditDrainageBasins: {
        dispopt::CDlgDrainageBasinDisplayOptions dialog;
        dialog.DoModal();
        break;
    }
    case MapCellAction::EditSoilTypes:
        dpShowPageMessage(dpEditSoilTypeDisplay());
        break;
    case MapCellAction::EditLandUses:
        dpShowPageMessage(dpEditLandUseDisplay());
        break;
    case MapCellAction::None:
        break;
    }
}

void CDlgDispOptsMap::OnOK() {
    g_soilgrouplegend = m_soilLegend->isChecked();
    g_landuselegend = m_landUseLegend->isChecked();
    m_record.Apply();
    RequestGraphicsRefresh();
    dpSetDisplayFlag(0, true);
    CPropertyPageJUVL::OnOK();
}
