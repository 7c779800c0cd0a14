#include "shared/datasets/ui/DlgGages.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/util/StringPrintf.h"
#include "shared/datasets/GageFile.h"
#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpFrameAll.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <iterator>

namespace zyl {

namespace {

enum DlgGagesIds {
    IDC_GA_SHEET = 2387,
    IDC_GA_CREATE = 6,
    IDC_GA_DELETE = 7,
    IDC_GA_IMPORT = 16,
    IDC_GA_EXPORT = 17,
    IDC_GA_SHOW_GAGES = 13,
    IDC_GA_SHOW_VECTORS = 1019,
    IDC_GA_SHOW_NAMES = 15,
    IDC_GA_SIZE = 36,
    IDC_GA_LENGTH = 1042,
    IDC_GA_NEIGHBOURS = 43,
    IDC_GA_NEAREST = 44,
    IDC_GA_LAYER_ONLY = 45,
};

// The gage drawing flag of the display options.
constexpr int kGageDisplayFlag = 79;

std::string GageCoordinateText(double value) {
    std::string text;
    StringPrintf(text, "%lf", PrintfArg(value));
    return text;
}

} // namespace

CDlgGages::CDlgGages(QWidget *parent) : CDialogJUVL(4643, parent) {
    setWindowTitle("Gages");
    auto *layout = new QVBoxLayout(this);
    m_sheet = Control(IDC_GA_SHEET, new CSpreadSheetJUVL);
    layout->addWidget(m_sheet);
    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](int id, const char *text, void (CDlgGages::*action)()) {
        auto *made = Control(id, new CButtonJUVL(text));
        buttons->addWidget(made);
        connect(made, &QPushButton::clicked, this, action);
    };
    button(IDC_GA_CREATE, "Create New", &CDlgGages::OnCreateNew);
    button(IDC_GA_DELETE, "Delete", &CDlgGages::OnDelete);
    button(IDC_GA_IMPORT, "Import...", &CDlgGages::OnImport);
    button(IDC_GA_EXPORT, "Export...", &CDlgGages::OnExport);
    layout->addLayout(buttons);
    auto *options = new QGridLayout;
    options->addWidget(Control(IDC_GA_SHOW_GAGES, new QCheckBox("Gages")), 0, 0);
    options->addWidget(Control(IDC_GA_SHOW_VECTORS, new QCheckBox("Vectors")), 1, 0);
    options->addWidget(Control(IDC_GA_SHOW_NAMES, new QCheckBox("Names")), 2, 0);
    options->addWidget(new QLabel("Size"), 0, 1);
    options->addWidget(Control(IDC_GA_SIZE, new CEditJUVLInt), 0, 2);
    options->addWidget(new QLabel("Length"), 1, 1);
    options->addWidget(Control(IDC_GA_LENGTH, new CEditJUVLInt), 1, 2);
    auto *neighbours =
        Control(IDC_GA_NEIGHBOURS, new QRadioButton("Interp. from neighbor nodes/cells"));
    auto *nearest = Control(IDC_GA_NEAREST, new QRadioButton("Use nearest cell/node values only"));
    options->addWidget(neighbours, 3, 0, 1, 3);
    options->addWidget(nearest, 4, 0, 1, 3);
    options->addWidget(
        Control(IDC_GA_LAYER_ONLY, new QCheckBox("Interp. in layer only (3d grids)")), 5, 0, 1, 3);
    for (QRadioButton *radio : {neighbours, nearest})
        connect(radio, &QRadioButton::clicked, this,
                [this] { EnableDlgItem(this, IDC_GA_LAYER_ONLY, false); });
    layout->addLayout(options);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL, mfc::ID_HELP_BUTTON}));
}

bool CDlgGages::OnInitDialog() {
    GageState &state = gaGages();
    m_backup = state.gages;
    m_settings = state.settings;
    static_cast<CEditJUVLInt *>(GetDlgItem(IDC_GA_SIZE))->SetRange(1, 1000);
    static_cast<CEditJUVLInt *>(GetDlgItem(IDC_GA_LENGTH))->SetRange(1, 1000);
    CDialogJUVL::OnInitDialog();
    EnableDlgItem(this, IDC_GA_SHOW_VECTORS, false);
    EnableDlgItem(this, IDC_GA_LENGTH, false);
    EnableDlgItem(this, IDC_GA_LAYER_ONLY, false);
    FillSpreadsheet();
    return true;
}

void CDlgGages::DoDataExchange(CDataExchange *pDX) {
    CDialogJUVL::DoDataExchange(pDX);
    DDX_CheckBool(pDX, IDC_GA_SHOW_GAGES, m_settings.showGages);
    DDX_CheckBool(pDX, IDC_GA_SHOW_VECTORS, m_settings.showVectors);
    DDX_CheckBool(pDX, IDC_GA_SHOW_NAMES, m_settings.showNames);
    DDX_CheckBool(pDX, IDC_GA_LAYER_ONLY, m_settings.layerOnly);
    DDX_IntEdit(pDX, IDC_GA_SIZE, m_settings.size);
    DDX_IntEdit(pDX, IDC_GA_LENGTH, m_settings.length);
    auto *neighbours = static_cast<QRadioButton *>(GetDlgItem(IDC_GA_NEIGHBOURS));
    auto *nearest = static_cast<QRadioButton *>(GetDlgItem(IDC_GA_NEAREST));
    if (pDX->m_bSaveAndValidate)
        m_settings.interpolationMethod = neighbours->isChecked() ? 0 : 1;
    else
        (m_settings.interpolationMethod == 0 ? neighbours : nearest)->setChecked(true);
}

void CDlgGages::FillSpreadsheet() {
    const std::list<gagerec> &gages = gaGages().gages;
    m_sheet->SetColumnCount(5);
    m_sheet->SetRowCount(static_cast<int>(gages.size()) + 1);
    m_sheet->SetFixedRowCount(1);
    m_sheet->SetColumnType(std::make_shared<ColTypeCOL>(0, GridRgb(0, 0, 0)));
    for (int column = 2; column <= 4; ++column)
        m_sheet->SetColumnType(std::make_shared<ColTypeFLT>(column, 6, false, -1));
    const char *titles[] = {"", "Gage Name", "X", "Y", "Z"};
    const int widths[] = {60, 120, 60, 60, 60};
    for (int column = 0; column < 5; ++column) {
        m_sheet->SetItemText(0, column, titles[column]);
        m_sheet->SetColumnWidth(column, widths[column]);
    }
    int row = 1;
    for (const gagerec &gage : gages) {
        m_sheet->SetItemBkColour(row, 0, GridRgb(gage.color.r, gage.color.g, gage.color.b));
        m_sheet->SetItemText(row, 1, gage.name);
        m_sheet->SetItemText(row, 2, GageCoordinateText(gage.location.x));
        m_sheet->SetItemText(row, 3, GageCoordinateText(gage.location.y));
        m_sheet->SetItemText(row, 4, GageCoordinateText(gage.location.z));
        ++row;
    }
    m_sheet->update();
}

void CDlgGages::ReadRowsBack() {
    int row = 1;
    for (gagerec &gage : gaGages().gages) {
        if (row >= m_sheet->GetRowCount())
            break;
        const GridColour colour = m_sheet->GetItemBkColour(row, 0);
        if (colour != GRID_CLR_DEFAULT) {
            gage.color = Color4::FromColorRef(colour);
            gage.color.f = 255;
        }
        gage.name = m_sheet->GetItemText(row, 1);
        double *coordinates[] = {&gage.location.x, &gage.location.y, &gage.location.z};
        for (int column = 2; column <= 4; ++column) {
            const std::string text = m_sheet->GetItemText(row, column);
            char *end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (end != text.c_str())
                *coordinates[column - 2] = value;
        }
        ++row;
    }
}

void CDlgGages::OnCreateNew() {
    ReadRowsBack();
    gaCreateGage();
    FillSpreadsheet();
}

void CDlgGages::OnDelete() {
    ReadRowsBack();
    const CCellRange selected = m_sheet->GetSelectedCellRange();
    std::list<gagerec> &gages = gaGages().gages;
    const int row = selected.minRow;
    if (row >= 1 && row == selected.maxRow && row <= static_cast<int>(gages.size()))
        gages.erase(std::next(gages.begin(), row - 1));
    FillSpreadsheet();
}

void CDlgGages::OnImport() {
    std::string folder, name;
    if (zyl_filesystem::SelectFileToOpen("Open", folder, name, "Gage Files (*.gag)|*.gag|", nullptr,
                                         false, zyl_filesystem::FileDialogBufferLength())) {
        if (gaImportGageFile(folder + name))
            dpFrameAll();
    }
    FillSpreadsheet();
}

void CDlgGages::OnExport() {
    std::string folder, name = "export.gag";
    if (zyl_filesystem::SelectFileToSave("Enter the file name", folder, name,
                                         "Gage Files (*.gag)|*.gag|", nullptr, true))
        gaExportGageFile(folder + name);
}

void CDlgGages::OnOK() {
    if (!UpdateData(true))
        return;
    ReadRowsBack();
    gaGages().settings = m_settings;
    m_backup.clear();
    dpSetDisplayFlag(kGageDisplayFlag, true);
    RequestGraphicsRefresh();
    CDialogJUVL::OnOK();
}

void CDlgGages::OnCancel() {
    gaGages().gages = std::move(m_backup);
    CDialogJUVL::OnCancel();
}

} // namespace zyl

void gaRunGagesDialog() {
    zyl::CDlgGages dialog;
    dialog.DoModal();
}
