#include "source/display/ui/CDlgFilmLoopTSPage.h"

#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/PropertySheetJUVL.h"
#include "Shared1/mfc/controls/StaticJUVL.h"
#include "Shared1/mfc/spreadsheet/SpreadSheetJUVL.h"
#include "Shared1/num_util/NumberToString.h"
#include "shared/datasets/functionrec.h"
#include "source/display/filmlooprec.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <climits>
#include <cstdlib>

namespace {

constexpr int kTsSheetAviColumn = 0;
constexpr int kTsSheetKmzColumn = 1;
constexpr int kTsSheetModeColumn = 2;
constexpr int kTsSheetAltitudeColumn = 3;
constexpr int kTsSheetAbsoluteMode = 1;

const std::vector<std::string> &TsAltitudeModeNames() {
    static const std::vector<std::string> names{"Clamp to Ground Surface", "Absolute"};
    return names;
}

void TsFillCombo(zyl::CComboBoxJUVL &combo, const std::vector<std::string> &texts, int selection) {
    combo.clear();
    for (const std::string &text : texts)
        combo.AddString(text);
    combo.SetCurSel(selection);
}

} // namespace

CDlgFilmLoopTSPage::CDlgFilmLoopTSPage(QWidget *parent) : CPropertyPageJUVL(kTemplateId, parent) {
    setWindowTitle("Film Loop Setup - Time Step Options");
    auto *layout = new QVBoxLayout(this);

    auto *datasetBox = new QGroupBox("Data Sets");
    auto *datasetLayout = new QGridLayout(datasetBox);
    m_datasets = Control(kDatasetSheetId, new zyl::CSpreadSheetJUVL);
    datasetLayout->addWidget(m_datasets, 0, 0, 1, 2);
    m_vector = Control(kVectorId, new zyl::CToggleBoxJUVL("Vector Data Set"));
    m_vectorName = Control(kVectorNameId, new zyl::CStaticJUVL);
    datasetLayout->addWidget(m_vector, 1, 0);
    datasetLayout->addWidget(m_vectorName, 1, 1);
    m_scatterKmz = Control(kScatterKmzId,
                           new zyl::CToggleBoxJUVL("Write this 2D Scattered Dataset to KMZ File:"));
    m_scatterDataset = Control(kScatterDatasetId, new zyl::CComboBoxJUVL);
    datasetLayout->addWidget(m_scatterKmz, 2, 0);
    datasetLayout->addWidget(m_scatterDataset, 2, 1);
    layout->addWidget(datasetBox, 1);

    auto *pickerBox = new QGroupBox("Time Step Picker");
    auto *pickerLayout = new QGridLayout(pickerBox);
    const int pickerIds[] = {kStartDateId, kStartTimeId, kEndDateId, kEndTimeId};
    for (int i = 0; i < 4; ++i) {
        m_pickers[i] = Control(pickerIds[i], new zyl::CComboBoxJUVL);
        pickerLayout->addWidget(m_pickers[i], i / 2, 1 + i % 2);
        connect(m_pickers[i], &QComboBox::activated, this, [this] { OnPickerChanged(); });
    }
    pickerLayout->addWidget(new QLabel("Run Simulation from:"), 0, 0);
    pickerLayout->addWidget(new QLabel("to:"), 1, 0);
    m_frameCount = Control(kFrameCountId, new zyl::CEditJUVLInt);
    m_stepSize = Control(kStepSizeId, new zyl::CStaticJUVL);
    m_memory = Control(kMemoryId, new zyl::CStaticJUVL);
    m_scaleFactor = Control(kScaleFactorId, new zyl::CEditJUVLInt);
    pickerLayout->addWidget(new QLabel("Number of Frames:"), 2, 0);
    pickerLayout->addWidget(m_frameCount, 2, 1);
    pickerLayout->addWidget(new QLabel("Time Step Size:"), 3, 0);
    pickerLayout->addWidget(m_stepSize, 3, 1);
    pickerLayout->addWidget(new QLabel("Memory to Generate:"), 4, 0);
    pickerLayout->addWidget(m_memory, 4, 1);
    pickerLayout->addWidget(new QLabel("Scale Factor:"), 5, 0);
    pickerLayout->addWidget(m_scaleFactor, 5, 1);
    layout->addWidget(pickerBox);

    connect(m_frameCount, &QLineEdit::textEdited, this, [this] {
        flmFilmLoop().frameCount = m_frameCount->GetValue();
        UpdateEstimate();
    });
    connect(m_scaleFactor, &QLineEdit::textEdited, this, [this] { UpdateEstimate(); });
    connect(m_scatterKmz, &QCheckBox::clicked, this, [this] { RefreshScatterControls(); });
    connect(m_vector, &QCheckBox::clicked, this, [this] { RefreshScatterControls(); });
}

void CDlgFilmLoopTSPage::DoDataExchange(CDataExchange *pDX) {
    CPropertyPageJUVL::DoDataExchange(pDX);
    filmlooprec &film = flmFilmLoop();
    DDX_CheckBool(pDX, kVectorId, film.animateVectors);
    DDX_IntEdit(pDX, kFrameCountId, film.frameCount);
}

bool CDlgFilmLoopTSPage::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    filmlooprec &film = flmFilmLoop();
    m_scatterKmz->setChecked(film.writeScatterKmz);
    m_span = flmStartTimeSteps();
    m_vector->setChecked(film.animateVectors);
    m_frameCount->SetRange(0, INT_MAX);
    m_frameCount->SetValue(film.frameCount);
    m_scaleFactor->SetRange(1, 10);
    m_scaleFactor->SetValue(film.scaleFactor);
    std::string vectorName = "(none)";
    if (film.vectorDataset) {
        vectorName = "(";
        vectorName += film.vectorDataset->GetNameStd();
        vectorName += ")";
    }
    m_vectorName->SetText(vectorName);
    if (!film.vectorDataset) {
        m_vector->setChecked(false);
        m_vector->setEnabled(false);
    }
    m_dataPoints = flmAnimatedDataPointCount();
    FillPickers();
    UpdateEstimate();
    return true;
}

bool CDlgFilmLoopTSPage::OnSetActive() {
    CPropertyPageJUVL::OnSetActive();
    RefreshScatterControls();
    const bool timeFilm = flmFilmLoop().filmKind == 0;
    m_vector->setVisible(timeFilm);
    m_vectorName->setVisible(timeFilm);
    RebuildDatasetSheet();
    SetWizardButtons(zyl::CPropertySheetJUVL::PSWIZB_BACK | zyl::CPropertySheetJUVL::PSWIZB_NEXT);
    return true;
}

void CDlgFilmLoopTSPage::RebuildDatasetSheet() {
    const filmlooprec &film = flmFilmLoop();
    const int rows = static_cast<int>(film.transientDatasets.size());
    m_datasets->DeleteAllItems();
    m_datasets->SetColumnCount(4);
    m_datasets->SetRowCount(rows + 1);
    m_datasets->SetFixedRowCount(1);
    const char *titles[] = {"Write to AVI file", "Write to KMZ file", "Altitude Option",
                            "Altitude (m)"};
    for (int col = 0; col < 4; ++col)
        m_datasets->SetItemText(0, col, titles[col]);
    m_datasets->SetColumnType(std::make_shared<zyl::ColTypeTOG>(kTsSheetKmzColumn, "", false));
    m_datasets->SetColumnType(
        std::make_shared<zyl::ColTypeCBX>(kTsSheetModeColumn, &TsAltitudeModeNames(), true, true));
    m_datasets->SetColumnType(
        std::make_shared<zyl::ColTypeFLT>(kTsSheetAltitudeColumn, -1, false, -1));
    for (int i = 0; i < rows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int row = i + 1;
        m_datasets->SetCellType(
            row, zyl::COLTYPE_TOG,
            std::make_shared<zyl::ColTypeTOG>(
                kTsSheetAviColumn, film.transientDatasets[at]->GetNameStd(), i == film.aviDataset));
        m_datasets->SetItemData(row, kTsSheetKmzColumn,
                                at < film.kmzFlags.size() && film.kmzFlags[at]);
        const int mode = at < film.altitudeModes.size() ? film.altitudeModes[at] : 0;
        m_datasets->SetItemText(row, kTsSheetModeColumn,
                                TsAltitudeModeNames()[mode == kTsSheetAbsoluteMode ? 1 : 0]);
        m_datasets->SetItemText(
            row, kTsSheetAltitudeColumn,
            zyl::NumberToStdString(at < film.altitudes.size() ? film.altitudes[at] : 0.0, -1, 15,
                                   0));
    }
    m_datasets->SetColumnWidth(kTsSheetAviColumn, 90);
    m_datasets->SetColumnWidth(kTsSheetKmzColumn, 90);
    m_datasets->SetColumnWidth(kTsSheetModeColumn, 125);
    m_datasets->AutoSizeColumn(kTsSheetAltitudeColumn);
    RefreshDatasetCells();
}

void CDlgFilmLoopTSPage::RefreshDatasetCells() {
    const filmlooprec &film = flmFilmLoop();
    for (int i = 0; i < static_cast<int>(film.transientDatasets.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int row = i + 1;
        m_datasets->SetItemData(row, kTsSheetAviColumn, i == film.aviDataset);
        const bool kmz = at < film.kmzFlags.size() && film.kmzFlags[at];
        const bool absolute =
            at < film.altitudeModes.size() && film.altitudeModes[at] == kTsSheetAbsoluteMode;
        m_datasets->SetItemEnabled(row, kTsSheetModeColumn, kmz);
        m_datasets->SetItemEnabled(row, kTsSheetAltitudeColumn, kmz && absolute);
    }
    m_datasets->viewport()->update();
}

void CDlgFilmLoopTSPage::TakeKmzAnswers() {
    filmlooprec &film = flmFilmLoop();
    const std::size_t rows = film.transientDatasets.size();
    film.kmzFlags.resize(rows);
    film.altitudeModes.resize(rows);
    film.altitudes.resize(rows);
    for (std::size_t at = 0; at < rows; ++at) {
        const int row = static_cast<int>(at) + 1;
        film.kmzFlags[at] = m_datasets->GetItemData(row, kTsSheetKmzColumn) != 0;
        film.altitudeModes[at] =
            m_datasets->GetItemText(row, kTsSheetModeColumn) == TsAltitudeModeNames()[1] ? 1 : 0;
        film.altitudes[at] =
            std::strtod(m_datasets->GetItemText(row, kTsSheetAltitudeColumn).c_str(), nullptr);
    }
}

long CDlgFilmLoopTSPage::OnGridNotify(int ctrlId, int code, int row, int col, zyl::CGridItem *) {
    if (ctrlId != kDatasetSheetId || row < 1)
        return 0;
    if (code == zyl::gridnotify::CellAction && col == kTsSheetAviColumn)
        flmFilmLoop().aviDataset = row - 1;
    else if ((code == zyl::gridnotify::CellAction && col == kTsSheetKmzColumn) ||
             (code == zyl::gridnotify::EndEdit &&
              (col == kTsSheetModeColumn || col == kTsSheetAltitudeColumn)))
        TakeKmzAnswers();
    else
        return 0;
    RefreshDatasetCells();
    return 0;
}

void CDlgFilmLoopTSPage::RefreshScatterControls() {
    const flmScatterKmzChoices choices = flmCollectScatterKmzChoices();
    if (choices.names.empty()) {
        m_scatterDataset->setEnabled(false);
        m_scatterKmz->setEnabled(false);
        return;
    }
    m_scatterKmz->setEnabled(true);
    TsFillCombo(*m_scatterDataset, choices.names, choices.defaultIndex);
    m_scatterDataset->setEnabled(m_scatterKmz->isChecked());
}

void CDlgFilmLoopTSPage::OnPickerChanged() {
    flmChoosePickerSteps(m_span, m_pickers[0]->GetCurSel(), m_pickers[1]->GetCurSel(),
                         m_pickers[2]->GetCurSel(), m_pickers[3]->GetCurSel());
    FillPickers();
    UpdateEstimate();
}

void CDlgFilmLoopTSPage::FillPickers() {
    const filmlooprec &film = flmFilmLoop();
    m_frameCount->SetValue(film.frameCount);
    TsFillCombo(*m_pickers[0], film.dates, film.startDateIndex);
    TsFillCombo(*m_pickers[1], film.startDateTimes, film.startTimeIndex);
    TsFillCombo(*m_pickers[2], film.dates, film.endDateIndex);
    TsFillCombo(*m_pickers[3], film.endDateTimes, film.endTimeIndex);
}

void CDlgFilmLoopTSPage::UpdateEstimate() {
    filmlooprec &film = flmFilmLoop();
    flmSpreadFramesOverRange();
    m_stepSize->SetText(zyl::NumberToStdString(film.stepSize, 2, 0, 0));
    film.scaleFactor = m_scaleFactor->GetValue();
    const std::string memory = flmMemoryToGenerate(m_span, m_dataPoints);
    if (!memory.empty())
        m_memory->SetText(memory);
}

int CDlgFilmLoopTSPage::OnWizardNext() {
    filmlooprec &film = flmFilmLoop();
    film.writeScatterKmz = m_scatterKmz->isChecked();
    film.scatterDatasetName = film.writeScatterKmz && m_scatterDataset->GetCurSel() >= 0
                                  ? m_scatterDataset->currentText().toStdString()
                                  : std::string();
    if (!flmAcceptTimeSteps(m_vector->isChecked()))
        return -1;
    SetWizardButtons(zyl::CPropertySheetJUVL::PSWIZB_BACK | zyl::CPropertySheetJUVL::PSWIZB_FINISH);
    return 0;
}
