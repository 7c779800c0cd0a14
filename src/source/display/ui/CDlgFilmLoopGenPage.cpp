#include "source/display/ui/CDlgFilmLoopGenPage.h"

#include "Shared1/mfc/controls/BitmapButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/mfc/controls/PropertySheetJUVL.h"
#include "Shared1/mfc/controls/StaticJUVL.h"
#include "Shared1/opengl/Device.h"
#include "source/display/dpPlayAviFile.h"
#include "source/display/filmlooprec.h"
#include "source/display/flmFilmFile.h"
#include "source/display/flmFilmLoopWizard.h"
#include "source/display/ui/CDlgFilmLoopTSPage.h"
#include "source/display/ui/CDlgFilmLoopViewsPage.h"
#include "source/fileimport/KmzFilmLoopExporter.h"
#include "source/projectfiles/ui/daFileDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kGenPageBrowseBitmap = 6662;
constexpr int kGenPageAviFileType = 120;
constexpr int kGenPageKmzFileType = 144;
constexpr char kGenPageScalarText[] = "Animation that plots the variation of scalar contours "
                                      "and/or velocity vectors over a change in time.";
constexpr char kGenPageViewsText[] =
    "Animation from one view of the current data to any number of other views.";

} // namespace

CDlgFilmLoopGenPage::CDlgFilmLoopGenPage(QWidget *parent) : CPropertyPageJUVL(kTemplateId, parent) {
    setWindowTitle("Film Loop Setup - General Options");
    flmNameNewFilm("yvd.avi");

    auto *layout = new QVBoxLayout(this);
    auto *files = new QGridLayout;
    m_createNew = Control(kCreateNewId, new QRadioButton("Create New Filmloop"));
    m_openExisting = Control(kOpenExistingId, new QRadioButton("Open Existing Filmloop"));
    files->addWidget(m_createNew, 0, 0, 1, 2);
    files->addWidget(m_openExisting, 1, 0, 1, 2);
    m_aviBrowse = Control(kAviBrowseId, new zyl::CBitmapButtonJUVL);
    m_aviFileName = Control(kAviFileNameId, new zyl::CStaticJUVL);
    m_aviFileName->setText("Filename");
    files->addWidget(m_aviBrowse, 2, 0);
    files->addWidget(m_aviFileName, 2, 1);
    m_exportKmz = Control(kExportKmzId, new zyl::CToggleBoxJUVL("Export to KMZ (Google Earth)"));
    files->addWidget(m_exportKmz, 3, 0, 1, 2);
    m_kmzBrowse = Control(kKmzBrowseId, new zyl::CBitmapButtonJUVL);
    m_kmzFileName = Control(kKmzFileNameId, new zyl::CStaticJUVL);
    m_kmzFileName->setText("KMZ Filename");
    files->addWidget(m_kmzBrowse, 4, 0);
    files->addWidget(m_kmzFileName, 4, 1);
    files->setColumnStretch(1, 1);
    layout->addLayout(files);

    auto *kindBox = new QGroupBox("Select Film Loop Type");
    auto *kindLayout = new QGridLayout(kindBox);
    m_kinds[0] = Control(kScalarVectorId, new QRadioButton("Scalar/Vector Animation"));
    m_kinds[1] = Control(kMultipleViewsId, new QRadioButton("Multiple Views"));
    m_kinds[2] = Control(kPlotWindowId, new QRadioButton("Plot Window"));
    m_plotWindows = Control(kPlotWindowListId, new zyl::CComboBoxJUVL);
    for (int i = 0; i < 3; ++i)
        kindLayout->addWidget(m_kinds[i], i, 0);
    kindLayout->addWidget(m_plotWindows, 2, 1);
    layout->addWidget(kindBox);

    auto *descriptionBox = new QGroupBox("Description");
    auto *descriptionLayout = new QVBoxLayout(descriptionBox);
    m_description = Control(kDescriptionId, new zyl::CStaticJUVL);
    m_description->setWordWrap(true);
    descriptionLayout->addWidget(m_description);
    layout->addWidget(descriptionBox);

    connect(m_exportKmz, &QCheckBox::clicked, this, [this] { ApplyKmzRule(); });
    connect(m_kinds[0], &QRadioButton::clicked, this, [this] { OnScalarVectorChosen(); });
    connect(m_kinds[1], &QRadioButton::clicked, this, [this] { OnMultipleViewsChosen(); });
    connect(m_openExisting, &QRadioButton::clicked, this, [this] { OnOpenExistingChosen(); });
    connect(m_createNew, &QRadioButton::clicked, this, [this] { OnCreateNewChosen(); });
    connect(m_aviBrowse, &QPushButton::clicked, this, [this] { OnBrowseAvi(); });
    connect(m_kmzBrowse, &QPushButton::clicked, this, [this] { OnBrowseKmz(); });
}

bool CDlgFilmLoopGenPage::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    flmCollectDatasets();
    m_createNew->setChecked(true);
    m_startKind = flmFilmLoop().filmKind;
    m_aviBrowse->SetBitmaps(kGenPageBrowseBitmap, -1, -1);
    m_kmzBrowse->SetBitmaps(kGenPageBrowseBitmap, -1, -1);
    ShowAviFileName();
    const KmzFilmLoopExporter &exporter = *kmzGetFilmLoopExporter();
    m_kmzFileName->SetText(exporter.GetPath());
    m_exportKmz->setChecked(exporter.GetExport());
    ApplyKmzRule();
    return true;
}

void CDlgFilmLoopGenPage::ShowAviFileName() {
    const filmlooprec &film = flmFilmLoop();
    m_aviFileName->SetText(film.aviFolder + film.aviName);
}

void CDlgFilmLoopGenPage::ApplyKmzRule() {
    const bool exporting = m_exportKmz->isChecked();
    m_kmzBrowse->setEnabled(exporting && m_exportKmz->isEnabled());
    m_kmzFileName->setEnabled(exporting);
}

bool CDlgFilmLoopGenPage::OnSetActive() {
    CPropertyPageJUVL::OnSetActive();
    filmlooprec &film = flmFilmLoop();
    m_kinds[0]->setEnabled(flmScalarAnimationAvailable());
    m_kinds[1]->setEnabled(true);
    m_kinds[2]->setEnabled(false);
    m_plotWindows->setEnabled(false);
    // A film starts as a time animation whenever a scalar dataset changes in time.
    if (film.transientDatasets.empty()) {
        m_kinds[0]->setEnabled(false);
        film.filmKind = 1;
    } else {
        film.filmKind = 0;
    }
    for (int kind = 0; kind < 3; ++kind)
        m_kinds[kind]->setChecked(kind == film.filmKind);
    if (film.filmKind == 0)
        OnScalarVectorChosen();
    else
        OnMultipleViewsChosen();
    SetWizardButtons(zyl::CPropertySheetJUVL::PSWIZB_NEXT);
    return true;
}

void CDlgFilmLoopGenPage::OnScalarVectorChosen() {
    flmFilmLoop().filmKind = 0;
    m_plotWindows->setEnabled(false);
    m_description->SetText(kGenPageScalarText);
}

void CDlgFilmLoopGenPage::OnMultipleViewsChosen() {
    flmFilmLoop().filmKind = 1;
    m_plotWindows->setEnabled(false);
    m_description->SetText(kGenPageViewsText);
}

void CDlgFilmLoopGenPage::OnOpenExistingChosen() {
    for (QRadioButton *kind : m_kinds)
        kind->setEnabled(false);
    m_description->setEnabled(false);
    m_description->SetText("Open an existing film loop.");
}

void CDlgFilmLoopGenPage::OnCreateNewChosen() {
    m_kinds[0]->setEnabled(flmScalarAnimationAvailable());
    m_kinds[1]->setEnabled(true);
    m_description->setEnabled(true);
    if (m_kinds[0]->isChecked())
        OnScalarVectorChosen();
    else if (m_kinds[1]->isChecked())
        OnMultipleViewsChosen();
}

void CDlgFilmLoopGenPage::OnBrowseAvi() {
    filmlooprec &film = flmFilmLoop();
    const bool chosen =
        m_openExisting->isChecked()
            ? daGetOpenFileNameCStr(film.aviFolder, film.aviName, kGenPageAviFileType)
            : daGetSaveFileNameCStr(film.aviFolder, film.aviName, kGenPageAviFileType);
    if (chosen)
        ShowAviFileName();
}

void CDlgFilmLoopGenPage::OnBrowseKmz() {
    KmzFilmLoopExporter &exporter = *kmzGetFilmLoopExporter();
    std::string folder = exporter.GetFolder();
    std::string name = exporter.GetFileName();
    if (!daGetSaveFileNameCStr(folder, name, kGenPageKmzFileType))
        return;
    exporter.SetPath(folder + name);
    m_kmzFileName->SetText(exporter.GetPath());
}

int CDlgFilmLoopGenPage::OnWizardNext() {
    filmlooprec &film = flmFilmLoop();
    if (zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent();
        window && window->Render())
        window->GetDevice().GetClientSize(film.frameWidth, film.frameHeight, false);
    if (m_openExisting->isChecked()) {
        dpPlayAviFile(film.aviFolder + film.aviName);
        if (zyl::CPropertySheetJUVL *sheet = GetSheet())
            sheet->EndDialog(-1);
        return -1;
    }
    kmzGetFilmLoopExporter()->SetExport(m_exportKmz->isChecked() && m_exportKmz->isEnabled());
    const bool views = film.filmKind == 1;
    SetWizardButtons(
        zyl::CPropertySheetJUVL::PSWIZB_BACK |
        (views ? zyl::CPropertySheetJUVL::PSWIZB_FINISH : zyl::CPropertySheetJUVL::PSWIZB_NEXT));
    return views ? CDlgFilmLoopViewsPage::kTemplateId : CDlgFilmLoopTSPage::kTemplateId;
}

void CDlgFilmLoopGenPage::OnCancel() {
    flmFilmLoop().filmKind = m_startKind;
    CPropertyPageJUVL::OnCancel();
}
