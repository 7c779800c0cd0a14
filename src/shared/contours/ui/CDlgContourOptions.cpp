#include "shared/contours/ui/CDlgContourOptions.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/SliderCtrlJUVL.h"
#include "Shared1/mfc/controls/SpinButtonCtrlJUVL.h"
#include "Shared1/mfc/spreadsheet/GridCellFltCtrl.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "shared/contours/cnContourIntervals.h"
#include "shared/contours/cnContourValueTable.h"
#include "shared/contours/cnFreeContourLists.h"
#include "shared/contours/gl/cnBuildContourColors.h"
#include "shared/contours/ui/CDlgContLabelOptions.h"
#include "shared/contours/ui/CDlgContPopValues.h"
#include "shared/contours/ui/CDlgContourBold.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/gl/grColorRamp.h"
#include "shared/mfc/ui/AttributeButtons.h"
#include "shared/palette/ui/CDlgColorOptions.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/ui/CDlgContourLegend.h"
#include "source/display/ui/DDX_DispAtt.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int kContourOptionsTemplate = 4650;
constexpr int kContourTableValueColumn = 1;
constexpr int kContourTableEndColumn = 2;
constexpr int kContourTableColorColumn = 3;
constexpr int kContourFlowDistanceFlag = 22;
constexpr zyl::GridColour kContourTableEmptyColour = zyl::GridRgb(255, 255, 255);

// The value table reports right-clicks to the dialog, which offers its own
// row menu.
class cnContourValueSheet : public zyl::CSpreadSheetJUVL {
  public:
    cnContourValueSheet() { m_rightClickToParent = true; }
};

zyl::GridColour cnGridColourOf(const std::array<unsigned char, 3> &colour) {
    return zyl::GridRgb(colour[0], colour[1], colour[2]);
}

std::array<unsigned char, 3> cnColourOfGrid(zyl::GridColour colour) {
    return {static_cast<unsigned char>(colour & 0xFF), static_cast<unsigned char>(colour >> 8),
            static_cast<unsigned char>(colour >> 16)};
}

} // namespace

CDlgContourOptions::CDlgContourOptions(const cnContourOptions &options, bool restricted,
                                       QWidget *parent)
    : CDialogJUVL(kContourOptionsTemplate, parent), m_name(options.name), m_title(options.title),
      m_restricted(restricted) {
    m_options.name.clear();
    m_options.title.clear();
    cnCopyContourOptions(m_options, options);
    setWindowTitle("Contour Options");
    BuildControls();
}

CDlgContourOptions::~CDlgContourOptions() = default;

void CDlgContourOptions::BuildControls() {
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    layout->addLayout(left);
    layout->addLayout(right);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel("Data set name:"));
    nameRow->addWidget(new QLabel(QString::fromStdString(m_name)), 1);
    left->addLayout(nameRow);

    auto *methodGroup = new QGroupBox("Contour Method", this);
    auto *methodGrid = new QGridLayout(methodGroup);
    auto *method = Control(kMethodId, new zyl::CComboBoxJUVL);
    method->addItems({"Normal Linear", "Color Fill", "Color Fill and Linear"});
    methodGrid->addWidget(method, 0, 0, 1, 2);
    auto *colorType = Control(kColorTypeId, new zyl::CComboBoxJUVL);
    colorType->addItems({"Use Color Ramp", "Specify Each Color"});
    methodGrid->addWidget(colorType, 1, 0);
    methodGrid->addWidget(AddButton(kColorRampId, "Color Ramp..."), 1, 1);
    methodGrid->addWidget(Control(kLineLabelId, new QLabel("Line color/thickness:")), 2, 0);
    auto *lineRow = new QHBoxLayout;
    lineRow->addWidget(Control(kLineColorId, new zyl::CColorButtonLine));
    auto *thickness = Control(kThicknessId, new zyl::CEditJUVLInt);
    thickness->SetRange(1, 10);
    lineRow->addWidget(thickness);
    methodGrid->addLayout(lineRow, 2, 1);
    left->addWidget(methodGroup);

    auto *rangeGroup = new QGroupBox("Data Range", this);
    auto *rangeGrid = new QGridLayout(rangeGroup);
    rangeGrid->addWidget(new QLabel("Min"), 0, 1);
    rangeGrid->addWidget(new QLabel("Max"), 0, 2);
    const std::pair<const char *, std::pair<int, int>> shownRanges[] = {
        {"Data set", {kDataMinId, kDataMaxId}}, {"Timestep", {kStepMinId, kStepMaxId}}};
    int gridRow = 1;
    for (const auto &[caption, ids] : shownRanges) {
        rangeGrid->addWidget(new QLabel(caption), gridRow, 0);
        for (int id : {ids.first, ids.second}) {
            auto *box = Control(id, new zyl::CEditJUVLFloat);
            box->setReadOnly(true);
            rangeGrid->addWidget(box, gridRow, id == ids.first ? 1 : 2);
        }
        ++gridRow;
    }
    auto *specify = Control(kSpecifyRangeId, new zyl::CToggleBoxJUVL);
    specify->setText("Specify a range");
    rangeGrid->addWidget(specify, gridRow++, 0, 1, 3);
    rangeGrid->addWidget(Control(kRangeMinLabelId, new QLabel("Min:")), gridRow, 0);
    rangeGrid->addWidget(Control(kRangeMinId, new zyl::CEditJUVLFloat), gridRow++, 1);
    rangeGrid->addWidget(Control(kRangeMaxLabelId, new QLabel("Max:")), gridRow, 0);
    rangeGrid->addWidget(Control(kRangeMaxId, new zyl::CEditJUVLFloat), gridRow++, 1);
    auto *below = Control(kFillBelowId, new zyl::CToggleBoxJUVL);
    below->setText("Fill below");
    auto *above = Control(kFillAboveId, new zyl::CToggleBoxJUVL);
    above->setText("Fill above");
    rangeGrid->addWidget(below, gridRow, 1);
    rangeGrid->addWidget(above, gridRow, 2);
    left->addWidget(rangeGroup);

    auto *transparencyRow = new QHBoxLayout;
    m_transparencyLabel = new QLabel("Transparent %:");
    transparencyRow->addWidget(m_transparencyLabel);
    auto *transparency = Control(kTransparencyId, new zyl::CEditJUVLFloat);
    transparency->SetRange(0.0, 100.0);
    transparencyRow->addWidget(transparency);
    m_slider = Control(kTransparencySliderId, new zyl::CSliderCtrlJUVL);
    m_slider->setRange(0, 100);
    m_slider->setTickInterval(10);
    m_slider->setTickPosition(QSlider::TicksBelow);
    transparencyRow->addWidget(m_slider, 1);
    left->addLayout(transparencyRow);
    auto *dialogs = new QHBoxLayout;
    dialogs->addWidget(AddButton(kLegendId, "Legend..."));
    dialogs->addWidget(AddButton(kBoldOptionsId, "Bold Options..."));
    dialogs->addWidget(AddButton(kLabelOptionsId, "Label Options..."));
    left->addLayout(dialogs);

    auto *intervalGroup = new QGroupBox("Contour Interval", this);
    auto *intervalGrid = new QGridLayout(intervalGroup);
    auto *intervalType = Control(kIntervalTypeId, new zyl::CComboBoxJUVL);
    intervalType->addItems({"Number of Contours", "Specified Interval", "Specified Values"});
    intervalGrid->addWidget(intervalType, 0, 0, 1, 2);
    auto *count = Control(kCountId, new zyl::CEditJUVLInt);
    count->SetRange(1, 100000);
    intervalGrid->addWidget(count, 1, 0);
    auto *spin = Control(kCountSpinId, new zyl::CSpinButtonCtrlJUVL);
    intervalGrid->addWidget(spin, 1, 1);
    intervalGrid->addWidget(Control(kIntervalId, new zyl::CEditJUVLFloat), 2, 0, 1, 2);
    intervalGrid->addWidget(AddButton(kPopulateValuesId, "Populate Values..."), 3, 0);
    intervalGrid->addWidget(AddButton(kPopulateColorsId, "Populate Colors..."), 3, 1);
    m_table = Control(kTableId, new cnContourValueSheet);
    m_table->SetColumnCount(4);
    m_table->SetRowCount(1);
    m_table->SetFixedRowCount(1);
    m_table->SetFixedColumnCount(1);
    m_table->SetColumnType(
        std::make_shared<zyl::ColTypeFLT>(kContourTableValueColumn, -1, false, -1));
    m_table->SetColumnType(
        std::make_shared<zyl::ColTypeFLT>(kContourTableEndColumn, -1, false, -1));
    m_table->SetItemText(0, kContourTableEndColumn, "End Value");
    m_table->SetItemText(0, kContourTableColorColumn, "Color");
    m_table->SetColumnWidth(0, 25);
    m_table->SetColumnWidth(kContourTableValueColumn, 73);
    m_table->SetColumnWidth(kContourTableColorColumn, 65);
    m_table->setMinimumHeight(200);
    intervalGrid->addWidget(m_table, 4, 0, 1, 2);
    auto *continuous = Control(kFillContinuousId, new zyl::CToggleBoxJUVL);
    continuous->setText("Fill continuous color range");
    intervalGrid->addWidget(continuous, 5, 0, 1, 2);
    right->addWidget(intervalGroup, 1);
    right->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}));

    connect(method, &QComboBox::activated, this, [this] { OnMethodChange(); });
    connect(colorType, &QComboBox::activated, this, [this] { OnColorTypeChange(); });
    connect(intervalType, &QComboBox::activated, this, [this] { OnIntervalChange(); });
    connect(specify, &QCheckBox::clicked, this, [this] { OnSpecifyRange(); });
    connect(below, &QCheckBox::clicked, this, [this] { Refresh(); });
    connect(above, &QCheckBox::clicked, this, [this] { Refresh(); });
    connect(static_cast<QLineEdit *>(GetDlgItem(kIntervalId)), &QLineEdit::editingFinished, this,
            [this] { Refresh(); });
    connect(static_cast<QLineEdit *>(GetDlgItem(kRangeMinId)), &QLineEdit::editingFinished, this,
            [this] { OnRangeBoxLeft(true); });
    connect(static_cast<QLineEdit *>(GetDlgItem(kRangeMaxId)), &QLineEdit::editingFinished, this,
            [this] { OnRangeBoxLeft(false); });
    // A typed count counts when the box is left, so that typing "15" does not
    // first cut the table to one row; the spin's steps count at once.
    connect(count, &QLineEdit::editingFinished, this, [this] { OnCountChange(); });
    connect(count, &QLineEdit::textChanged, this, [this, count] {
        if (!count->hasFocus())
            OnCountChange();
    });
    connect(transparency, &QLineEdit::editingFinished, this, [this] { OnTransparencyLeft(); });
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (m_slider->isSliderDown() || m_slider->hasFocus())
            SetDlgItemDouble(this, kTransparencyId, position, -1);
    });
    const std::pair<int, void (CDlgContourOptions::*)()> buttons[] = {
        {kColorRampId, &CDlgContourOptions::OnColorRamp},
        {kPopulateColorsId, &CDlgContourOptions::OnPopulateColors},
        {kPopulateValuesId, &CDlgContourOptions::OnPopulateValues},
        {kBoldOptionsId, &CDlgContourOptions::OnBoldOptions},
        {kLabelOptionsId, &CDlgContourOptions::OnLabelOptions},
        {kLegendId, &CDlgContourOptions::OnLegend}};
    for (const auto &[id, handler] : buttons)
        connect(static_cast<QAbstractButton *>(GetDlgItem(id)), &QAbstractButton::clicked, this,
                [this, handler] { (this->*handler)(); });
}

int CDlgContourOptions::ComboIndex(int id) const {
    return static_cast<QComboBox *>(GetDlgItem(id))->currentIndex();
}

bool CDlgContourOptions::OnInitDialog() {
    cnShowDataRangeWhenUnset(m_options);
    CDialogJUVL::OnInitDialog();
    setWindowTitle(QString::fromStdString(m_title));
    for (const auto &[id, value] :
         {std::pair{kDataMinId, m_options.datamin}, std::pair{kDataMaxId, m_options.datamax},
          std::pair{kStepMinId, m_options.tsmin}, std::pair{kStepMaxId, m_options.tsmax}})
        SetDlgItemDouble(this, id, value, -1);
    if (m_restricted) {
        EnableDlgItem(this, kMethodId, false);
        EnableDlgItem(this, kIntervalTypeId, false);
    }
    ShowIntervalControls();
    EnableDlgItem(this, kColorRampId, m_options.colortype == 0);
    EnableDlgItem(this, kPopulateColorsId, m_options.colortype != 0);
    static_cast<zyl::CSpinButtonCtrlJUVL *>(GetDlgItem(kCountSpinId))->SetRange(1, 100);
    // Linked before the table sets the count, which then reaches the spin.
    LinkDlgItems(this, kCountId, kCountSpinId);
    m_slider->setValue(int(m_options.transparency));
    FillTable();
    m_initialised = true;
    OnMethodChange();
    OnSpecifyRange();
    return true;
}

void CDlgContourOptions::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_CBIndex(pDX, kMethodId, m_options.contourmethod);
    DDX_CBIndex(pDX, kColorTypeId, m_options.colortype);
    DDX_IntEdit(pDX, kThicknessId, m_options.linethickness);
    DDX_CheckBool(pDX, kSpecifyRangeId, m_options.specifyrange);
    DDX_FloatEdit(pDX, kRangeMinId, m_options.rangemin, -1);
    DDX_FloatEdit(pDX, kRangeMaxId, m_options.rangemax, -1);
    DDX_CheckBool(pDX, kFillBelowId, m_options.fillbelow);
    DDX_CheckBool(pDX, kFillAboveId, m_options.fillabove);
    DDX_CBIndex(pDX, kIntervalTypeId, m_options.intervaltype);
    DDX_IntEdit(pDX, kCountId, m_options.numinterval);
    DDX_FloatEdit(pDX, kIntervalId, m_options.specifiedinterval, -1);
    DDX_CheckBool(pDX, kFillContinuousId, m_options.fillcontinuous);
    DDX_FloatEdit(pDX, kTransparencyId, m_options.transparency, -1);
    DDX_DisplayAttribute(pDX, kLineColorId, -1, m_options.contoursatt);
}

void CDlgContourOptions::Refresh() {
    if (!m_initialised || !UpdateData(true))
        return;
    if (m_options.intervaltype != 2) {
        cnUpdateContourIntervals(&m_options);
    } else {
        cnContourValueTable table = ReadGrid();
        cnSortValueTable(table);
        ReadBackTable(table);
    }
    FillTable();
}

void CDlgContourOptions::FillTable() {
    const cnContourValueTable table = cnFillValueTable(m_options);
    m_options.numinterval = std::max(table.RowCount(), 1);
    ShowTable(table);
    FillColorColumn();
}

void CDlgContourOptions::ShowTable(const cnContourValueTable &table) {
    m_table->SetItemText(0, kContourTableValueColumn, table.fill ? "Start Value" : "Value");
    m_table->SetColumnWidth(kContourTableEndColumn, table.fill ? 73 : 0);
    m_table->SetRowCount(table.RowCount() + 1);
    for (int row = 0; row < table.RowCount(); ++row) {
        m_table->SetItemText(row + 1, 0, std::to_string(row + 1));
        const cnValueTableRow &cells = table.rows[std::size_t(row)];
        for (const auto &[col, value] : {std::pair{kContourTableValueColumn, cells.start},
                                         std::pair{kContourTableEndColumn, cells.end}})
            if (auto *cell = dynamic_cast<zyl::CGridCellFltCtrl *>(m_table->GetCell(row + 1, col)))
                cell->SetValue(value);
    }
    const bool populating = m_populating;
    m_populating = true;
    SetDlgItemIntValue(this, kCountId, table.RowCount());
    m_populating = populating;
    ApplyCellStates(table);
    m_table->Refresh();
}

void CDlgContourOptions::ApplyCellStates(const cnContourValueTable &table) {
    for (int row = 0; row < table.RowCount(); ++row) {
        const cnValueCellStates states = cnValueCellState(table, m_options.intervaltype, row);
        m_table->SetItemReadOnly(row + 1, kContourTableValueColumn, states.startReadOnly);
        if (states.endReadOnly)
            m_table->SetItemReadOnly(row + 1, kContourTableEndColumn, *states.endReadOnly);
    }
}

void CDlgContourOptions::FillColorColumn() {
    const bool picker = m_options.colortype != 0;
    const int kind = picker ? zyl::COLTYPE_COL : zyl::COLTYPE_COLR;
    if (m_table->GetColumnKind(kContourTableColorColumn) != kind) {
        if (picker)
            m_table->SetColumnType(std::make_shared<zyl::ColTypeCOL>(kContourTableColorColumn,
                                                                     kContourTableEmptyColour));
        else
            m_table->SetColumnType(std::make_shared<zyl::ColTypeCOLR>(kContourTableColorColumn));
    }
    if (!picker)
        cnBuildContourColors(m_options, false);
    const auto &colors = m_options.colors;
    for (int row = 1; row < m_table->GetRowCount(); ++row) {
        const std::size_t index = std::size_t(row - 1);
        // The last row repeats the last colour when the record has one too few.
        const zyl::GridColour colour =
            colors.empty() ? kContourTableEmptyColour
                           : cnGridColourOf(colors[std::min(index, colors.size() - 1)]);
        if (picker) {
            m_table->SetItemData(row, kContourTableColorColumn, std::intptr_t(colour));
        } else {
            m_table->SetItemBkColour(row, kContourTableColorColumn, colour);
            m_table->SetItemReadOnly(row, kContourTableColorColumn, true);
        }
    }
    const zyl::Color4 base{m_options.color[0], m_options.color[1], m_options.color[2], 0};
    if (const int rampKind = cnDialogRampKind(m_options.ramptype); rampKind >= 0)
        grSetColorRamp(rampKind, base, m_options.rampmin, m_options.rampmax);
    m_table->Refresh();
}

cnContourValueTable CDlgContourOptions::ReadGrid() const {
    cnContourValueTable table;
    table.fill = IsFill();
    for (int row = 1; row < m_table->GetRowCount(); ++row) {
        cnValueTableRow cells;
        if (auto *cell = dynamic_cast<zyl::CGridCellFltCtrl *>(
                m_table->GetCell(row, kContourTableValueColumn)))
            cells.start = cell->GetValue(false);
        if (auto *cell = dynamic_cast<zyl::CGridCellFltCtrl *>(
                m_table->GetCell(row, kContourTableEndColumn));
            cell && table.fill)
            cells.end = cell->GetValue(false);
        table.rows.push_back(cells);
    }
    return table;
}

void CDlgContourOptions::ReadBackTable(const cnContourValueTable &table) {
    if (m_options.intervaltype != 2)
        return;
    if (std::optional<std::vector<double>> values = cnReadValueTable(table)) {
        m_options.values = std::move(*values);
        m_options.numinterval = table.RowCount();
    }
}

void CDlgContourOptions::ReadColors() {
    const bool picker = m_table->GetColumnKind(kContourTableColorColumn) == zyl::COLTYPE_COL;
    m_options.colors.clear();
    for (int row = 1; row < m_table->GetRowCount(); ++row) {
        const zyl::GridColour colour =
            picker ? zyl::GridColour(m_table->GetItemData(row, kContourTableColorColumn))
                   : m_table->GetItemBkColour(row, kContourTableColorColumn);
        m_options.colors.push_back(cnColourOfGrid(colour));
    }
}

void CDlgContourOptions::ApplyMethodStates() {
    const int method = m_options.contourmethod;
    const bool fill = method != 0;
    const char *lineCaption = method == 0 ? "Line Thickness" : method == 1 ? "" : "Line Color";
    SetDlgItemTextChecked(this, kLineLabelId, lineCaption);
    ShowDlgItem(this, kThicknessId, method == 0);
    ShowDlgItem(this, kLineColorId, method == 2);
    EnableDlgItem(this, kBoldOptionsId, method != 1);
    EnableDlgItem(this, kFillBelowId, fill);
    EnableDlgItem(this, kFillAboveId, fill);
    EnableDlgItem(this, kFillContinuousId, fill);
    const bool transparency = fill || m_restricted;
    EnableDlgItem(this, kTransparencyId, transparency);
    m_slider->setEnabled(transparency);
    m_transparencyLabel->setEnabled(transparency);
}

void CDlgContourOptions::ShowIntervalControls() {
    const bool interval = m_options.intervaltype == 1;
    ShowDlgItem(this, kIntervalId, interval);
    ShowDlgItem(this, kCountId, !interval && !m_restricted);
    ShowDlgItem(this, kCountSpinId, !interval && !m_restricted);
    EnableDlgItem(this, kPopulateValuesId, m_options.intervaltype == 2 && !m_restricted);
}

void CDlgContourOptions::OnMethodChange() {
    m_options.contourmethod = ComboIndex(kMethodId);
    ApplyMethodStates();
    cnRampForFillMethod(m_options);
    Refresh();
}

void CDlgContourOptions::OnIntervalChange() {
    m_options.intervaltype = ComboIndex(kIntervalTypeId);
    ShowIntervalControls();
    if (m_options.intervaltype == 0)
        Refresh();
    else if (m_options.intervaltype == 1)
        SetDlgItemDouble(this, kIntervalId, cnIntervalOfValueTable(ReadGrid(), m_options.datamin),
                         -1);
    ApplyCellStates(ReadGrid());
}

void CDlgContourOptions::OnColorTypeChange() {
    m_options.colortype = ComboIndex(kColorTypeId);
    EnableDlgItem(this, kColorRampId, m_options.colortype == 0);
    EnableDlgItem(this, kPopulateColorsId, m_options.colortype != 0);
    if (m_options.colortype != 0)
        ReadColors();
    FillColorColumn();
}

void CDlgContourOptions::OnCountChange() {
    if (m_populating || !m_initialised || !isVisible())
        return;
    const int count = static_cast<zyl::CEditJUVLInt *>(GetDlgItem(kCountId))->GetValue();
    const int shown = m_table->GetRowCount() - 1;
    if (count == 0 || count == shown)
        return;
    cnContourValueTable table = ReadGrid();
    cnResizeValueTable(table, count);
    ShowTable(table);
    m_table->SetItemReadOnly(count, kContourTableEndColumn, true);
    Refresh();
}

void CDlgContourOptions::OnSpecifyRange() {
    const bool on = static_cast<QAbstractButton *>(GetDlgItem(kSpecifyRangeId))->isChecked();
    for (int id :
         {kRangeMinId, kRangeMaxId, kRangeMinLabelId, kRangeMaxLabelId, kFillBelowId, kFillAboveId})
        EnableDlgItem(this, id, on);
    if (on && IsFill() && m_options.intervaltype == 2) {
        const cnContourValueTable table = ReadGrid();
        if (const auto first = cnFirstTableValue(table))
            SetDlgItemDouble(this, kRangeMinId, *first, -1);
        if (const auto last = cnLastTableValue(table))
            SetDlgItemDouble(this, kRangeMaxId, *last, -1);
        return;
    }
    Refresh();
}

void CDlgContourOptions::OnRangeBoxLeft(bool minimum) {
    const int id = minimum ? kRangeMinId : kRangeMaxId;
    const double low = static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(kRangeMinId))->GetValue();
    const double high = static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(kRangeMaxId))->GetValue();
    double &kept = minimum ? m_options.rangemin : m_options.rangemax;
    if (low > high) {
        zyl::mfc::ShowMessage(
            gnMessageWarning,
            "Maximum value of range must be greater than minimum value of range.");
        SetDlgItemDouble(this, id, kept, -1);
        return;
    }
    kept = minimum ? low : high;
    if (IsFill() && m_options.intervaltype == 2) {
        cnContourValueTable table = ReadGrid();
        cnLimitValueTable(table, minimum, kept);
        ShowTable(table);
        ReadBackTable(table);
        return;
    }
    Refresh();
}

void CDlgContourOptions::OnTransparencyLeft() {
    m_slider->setValue(
        int(static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(kTransparencyId))->GetValue()));
}

long CDlgContourOptions::OnGridNotify(int, int code, int row, int col, zyl::CGridItem *item) {
    if (code == zyl::gridnotify::RightClick) {
        OnRowMenu();
        return 0;
    }
    if (code != zyl::gridnotify::EndEdit || !item || row < 1 ||
        (col != kContourTableValueColumn && col != kContourTableEndColumn))
        return 0;
    double value = 0;
    if (std::sscanf(item->text.c_str(), "%lf", &value) != 1)
        return 0;
    cnContourValueTable table = ReadGrid();
    cnPropagateEditedValue(table, row - 1, value);
    ShowTable(table);
    ReadBackTable(table);
    return 0;
}

void CDlgContourOptions::OnRowMenu() {
    if (m_table->GetSelectedCellRange().minCol != kContourTableValueColumn)
        return;
    QMenu menu(this);
    menu.addAction("Delete Selected Rows");
    if (menu.exec(QCursor::pos()))
        DeleteSelectedRows();
}

void CDlgContourOptions::DeleteSelectedRows() {
    const zyl::CCellRange selected = m_table->GetSelectedCellRange();
    cnContourValueTable table = ReadGrid();
    cnDeleteValueTableRows(table, selected.minRow - 1, selected.maxRow - 1);
    m_options.intervaltype = 2;
    static_cast<zyl::CComboBoxJUVL *>(GetDlgItem(kIntervalTypeId))->SetCurSel(2);
    ShowIntervalControls();
    ShowTable(table);
    m_table->ResetSelectedRange();
}

bool CDlgContourOptions::EditColorRamp(bool lines) {
    zyl::Color4 colour{m_options.color[0], m_options.color[1], m_options.color[2], 0};
    zyl::CDlgColorOptions dialog(&m_options.ramptype, &colour, &m_options.rampmin,
                                 &m_options.rampmax, &m_options.datamin, &m_options.datamax, lines,
                                 this);
    if (dialog.DoModal() != zyl::mfc::IDOK)
        return false;
    m_options.color = {colour.r, colour.g, colour.b};
    return true;
}

void CDlgContourOptions::OnColorRamp() {
    if (!EditColorRamp(m_options.contourmethod == 0))
        return;
    FillColorColumn();
    if (g_flowdistanceatt.on)
        dpSetDisplayFlag(kContourFlowDistanceFlag, true);
}

void CDlgContourOptions::OnPopulateColors() {
    const auto *line = static_cast<zyl::CColorButtonLine *>(GetDlgItem(kLineColorId));
    m_options.color = cnColourOfGrid(line->GetColor());
    if (EditColorRamp(m_options.contourmethod == 2)) {
        cnBuildContourColors(m_options, false);
        FillColorColumn();
    }
    static_cast<zyl::CColorButtonLine *>(GetDlgItem(kLineColorId))
        ->SetColor(cnGridColourOf(m_options.color));
}

void CDlgContourOptions::OnPopulateValues() {
    auto *specify = static_cast<QAbstractButton *>(GetDlgItem(kSpecifyRangeId));
    auto box = [this](int id) { return static_cast<zyl::CEditJUVLFloat *>(GetDlgItem(id)); };
    CDlgContPopValues populate(this);
    populate.m_count = static_cast<zyl::CEditJUVLInt *>(GetDlgItem(kCountId))->GetValue();
    populate.m_minimum = specify->isChecked() ? box(kRangeMinId)->GetValue() : m_options.datamin;
    populate.m_maximum = specify->isChecked() ? box(kRangeMaxId)->GetValue() : m_options.datamax;
    m_populating = true;
    if (populate.DoModal() == zyl::mfc::IDOK) {
        if (populate.m_method == CDlgContPopValues::NumberOfIntervals) {
            if (!specify->isChecked()) {
                specify->setChecked(true);
                OnSpecifyRange();
            }
            SetDlgItemDouble(this, kRangeMinId, populate.m_minimum, -1);
            SetDlgItemDouble(this, kRangeMaxId, populate.m_maximum, -1);
        }
        if (UpdateData(true)) {
            cnPopulateContourValues(m_options, populate.m_method, populate.m_count,
                                    populate.m_minimum, populate.m_maximum);
            FillTable();
        }
    }
    m_populating = false;
}

void CDlgContourOptions::OnBoldOptions() {
    CDlgContourBold bold(this);
    bold.m_bold = m_options.bold;
    bold.m_start = m_options.boldstart;
    bold.m_every = m_options.boldevery;
    if (bold.DoModal() != zyl::mfc::IDOK)
        return;
    m_options.bold = bold.m_bold;
    m_options.boldstart = bold.m_start;
    m_options.boldevery = bold.m_every;
}

void CDlgContourOptions::OnLabelOptions() {
    m_options.contourlabelopts.labelatt.type = zyl::TEXT_ATT;
    CDlgContLabelOptions dialog(this);
    dialog.m_options = m_options.contourlabelopts;
    if (dialog.DoModal() == zyl::mfc::IDOK)
        m_options.contourlabelopts = dialog.m_options;
}

void CDlgContourOptions::OnLegend() {
    // The dialog edits the copy's legend in place; the copy outlives it.
    std::shared_ptr<EContourLegend> legend(std::shared_ptr<void>(), &m_options.legend);
    CDlgContourLegend dialog(legend, this);
    dialog.SetKindWord("Contour");
    dialog.SetRecordName(m_name);
    dialog.DoModal();
}

void CDlgContourOptions::OnOK() {
    ReadBackTable(ReadGrid());
    ReadColors();
    cnFreeContoursOfChangedOptions();
    CDialogJUVL::OnOK();
}

int cnEditContourOptions(cnContourOptions &options, bool restricted) {
    CDlgContourOptions dialog(options, restricted);
    const int result = dialog.DoModal();
    if (result == zyl::mfc::IDOK)
        cnCopyContourOptions(options, dialog.Options());
    return result;
}
