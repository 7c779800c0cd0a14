#include "shared/printing/ui/DlgPrintSetup2.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "shared/graphics/ui/BmpControl.h"
#include "shared/printing/ui/PrintSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>

#include <algorithm>

namespace zyl::zyl_printing {

namespace {
constexpr int kPaperListId = 1015;
constexpr int kSourceListId = 1016;
constexpr int kPaperWidthLabelId = 17595;
constexpr int kPaperHeightLabelId = 17596;
constexpr int kPortraitBitmap = 343;
} // namespace

CDlgPrintSetup2::CDlgPrintSetup2(zyl::opengl::GlBits *picture)
    : CPrintSetupPage(3379, "&Paper Size", picture) {
    auto *layout = new QHBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel("Paper Size:", this), 0, 0, 1, 2);
    m_paperList = Control(kPaperListId, new zyl::CComboBoxJUVL);
    grid->addWidget(m_paperList, 1, 0, 1, 2);
    grid->addWidget(new QLabel("Width:", this), 2, 0);
    grid->addWidget(Control(kPaperWidthLabelId, new QLabel("Static")), 2, 1);
    grid->addWidget(new QLabel("Height:", this), 3, 0);
    grid->addWidget(Control(kPaperHeightLabelId, new QLabel("Static")), 3, 1);
    grid->addWidget(new QLabel("Paper Source:", this), 4, 0, 1, 2);
    m_sourceList = Control(kSourceListId, new zyl::CComboBoxJUVL);
    grid->addWidget(m_sourceList, 5, 0, 1, 2);
    auto *orientation = new QGroupBox("Orientation", this);
    auto *orientationGrid = new QGridLayout(orientation);
    m_orientationPicture = Control(17597, new zyl::opengl::BmpControl(orientation));
    m_orientationPicture->setFixedSize(40, 40);
    orientationGrid->addWidget(m_orientationPicture, 0, 0, 2, 1);
    m_portrait = Control(1032, new zyl::CRadioButtonJUVL("Portrait", orientation));
    m_landscape = Control(1033, new zyl::CRadioButtonJUVL("Landscape", orientation));
    orientationGrid->addWidget(m_portrait, 0, 1);
    orientationGrid->addWidget(m_landscape, 1, 1);
    grid->addWidget(orientation, 6, 0, 1, 2);
    grid->setRowStretch(7, 1);
    layout->addLayout(grid);
    layout->addWidget(MakePreviewGroup());

    connect(m_portrait, &QRadioButton::clicked, this, [this] { SetOrientation(0); });
    connect(m_landscape, &QRadioButton::clicked, this, [this] { SetOrientation(1); });
    connect(m_paperList, &QComboBox::activated, this, [this] { PaperChosen(); });
}

bool CDlgPrintSetup2::OnInitDialog() {
    CPrintSetupPage::OnInitDialog();
    PrinterPaperLists lists = PrinterPaperListsFunctionSlot()(GetPrintSettings().device);
    m_papers = std::move(lists.papers);
    m_sources = std::move(lists.sources);
    // Byte-wise, so upper case comes before lower case.
    std::stable_sort(m_papers.begin(), m_papers.end(),
                     [](const auto &a, const auto &b) { return a.name < b.name; });
    std::stable_sort(m_sources.begin(), m_sources.end(),
                     [](const auto &a, const auto &b) { return a.name < b.name; });
    for (const PrinterPaperEntry &paper : m_papers)
        m_paperList->AddString(paper.name);
    for (const PrinterSourceEntry &source : m_sources)
        m_sourceList->AddString(source.name);
    m_paperList->SetCurSel(m_papers.empty() ? -1 : 0);
    m_sourceList->SetCurSel(m_sources.empty() ? -1 : 0);

    if (const std::unique_ptr<QPrinter> printer = GetPrinterDC(false)) {
        const int paperCode = static_cast<int>(printer->pageLayout().pageSize().id());
        const auto paper = std::find_if(m_papers.begin(), m_papers.end(),
                                        [&](const auto &entry) { return entry.code == paperCode; });
        if (paper != m_papers.end())
            m_paperList->SetCurSel(static_cast<int>(paper - m_papers.begin()));
        const int sourceCode = static_cast<int>(printer->paperSource());
        const auto source =
            std::find_if(m_sources.begin(), m_sources.end(),
                         [&](const auto &entry) { return entry.code == sourceCode; });
        if (source != m_sources.end())
            m_sourceList->SetCurSel(static_cast<int>(source - m_sources.begin()));
    }
    m_orientationPicture->SetEdgeStyle(-1);
    OnSetActive();
    m_orientationPicture->SetBitmap(kPortraitBitmap + m_orientation, false, -1, -1);
    return true;
}

bool CDlgPrintSetup2::OnSetActive() {
    const PrintSettings &settings = GetPrintSettings();
    m_orientation = settings.paperHeight > settings.paperWidth ? 0 : 1;
    m_portrait->setChecked(m_orientation == 0);
    m_landscape->setChecked(m_orientation == 1);
    UpdatePaperPage();
    return CPrintSetupPage::OnSetActive();
}

bool CDlgPrintSetup2::SelectedPaperSize(double &width, double &height) const {
    const int selected = m_paperList->GetCurSel();
    if (selected < 0 || selected >= static_cast<int>(m_papers.size()))
        return false;
    width = PrintLengthInUnit(m_papers[static_cast<std::size_t>(selected)].width);
    height = PrintLengthInUnit(m_papers[static_cast<std::size_t>(selected)].height);
    if (!m_portrait->isChecked())
        std::swap(width, height);
    return true;
}

void CDlgPrintSetup2::PaperChosen() {
    PrintSettings &settings = GetPrintSettings();
    if (SelectedPaperSize(settings.paperWidth, settings.paperHeight))
        UpdatePaperPage();
}

void CDlgPrintSetup2::SetOrientation(int flag) {
    if (m_orientation == flag)
        return;
    m_orientation = flag;
    m_orientationPicture->SetBitmap(kPortraitBitmap + flag, false, -1, -1);
    PrintSettings &settings = GetPrintSettings();
    std::swap(settings.paperWidth, settings.paperHeight);
    UpdatePaperPage();
}

void CDlgPrintSetup2::UpdatePaperPage() {
    double offsetX = 0, offsetY = 0;
    if (!ReadPrinterOffsets(offsetX, offsetY))
        return;
    PrintSettings &settings = GetPrintSettings();
    if (settings.paperHeight - (settings.topMargin + settings.bottomMargin) < 0)
        settings.topMargin = settings.bottomMargin = offsetY;
    if (settings.paperWidth - (settings.leftMargin + settings.rightMargin) < 0)
        settings.leftMargin = settings.rightMargin = offsetX;
    UpdatePictureScales();
    UpdatePictureSizeLabels();
    double width = 0, height = 0;
    if (SelectedPaperSize(width, height)) {
        static_cast<QLabel *>(GetDlgItem(kPaperWidthLabelId))
            ->setText(QString::fromStdString(LengthText(width)));
        static_cast<QLabel *>(GetDlgItem(kPaperHeightLabelId))
            ->setText(QString::fromStdString(LengthText(height)));
    }
    UpdateMapScale();
    RedrawPreview();
}

void CDlgPrintSetup2::OnOK() {
    if (const std::unique_ptr<QPrinter> printer = GetPrinterDC(false)) {
        PrintSettings &settings = GetPrintSettings();
        QPageLayout layout = printer->pageLayout();
        layout.setOrientation(m_portrait->isChecked() ? QPageLayout::Portrait
                                                      : QPageLayout::Landscape);
        const int paper = m_paperList->GetCurSel();
        if (paper >= 0 && paper < static_cast<int>(m_papers.size()))
            layout.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(
                m_papers[static_cast<std::size_t>(paper)].code)));
        settings.pageLayout = layout;
        const int source = m_sourceList->GetCurSel();
        if (source >= 0 && source < static_cast<int>(m_sources.size()))
            settings.paperSource = m_sources[static_cast<std::size_t>(source)].code;
    }
    CPrintSetupPage::OnOK();
}

} // namespace zyl::zyl_printing
