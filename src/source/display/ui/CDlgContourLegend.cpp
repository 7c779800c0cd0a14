#include "source/display/ui/CDlgContourLegend.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/util/StringPrintf.h"
#include "source/display/EContourLegend.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int kContourLegendTemplate = 3441;
// The title of a legend nobody named: the record's name is shown instead.
constexpr const char *kUnsetContourLegendTitle = "Bad Programmer";
} // namespace

CDlgContourLegend::CDlgContourLegend(std::shared_ptr<EContourLegend> legend, QWidget *parent)
    : CDlgGeneralLegend(kContourLegendTemplate, legend, parent), m_contour(legend.get()) {
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    AddDisplayCheck(grid, 0, "Display legend");
    grid->addWidget(new QLabel("Legend title:"), 1, 0);
    grid->addWidget(Control(kTitleId, new QLineEdit), 1, 1, 1, 2);
    AddLocationControls(grid, 2);
    AddFontButton(grid, 6, "AaBbCc");
    AddSizeControls(grid, 7, true, "Height:");
    auto *equal = Control(kEqualHeightsId, new zyl::CToggleBoxJUVL);
    equal->setText("Equal color segment height");
    grid->addWidget(equal, 9, 0, 1, 3);
    auto *scientific = Control(kSciNotesId, new zyl::CToggleBoxJUVL);
    scientific->setText("Show values in scientific notation");
    grid->addWidget(scientific, 10, 0, 1, 3);
    layout->addLayout(grid);
    layout->addLayout(MakeButtonRow({zyl::mfc::IDOK, zyl::mfc::IDCANCEL}));
}

bool CDlgContourLegend::OnInitDialog() {
    CDlgGeneralLegend::OnInitDialog();
    std::string title;
    StringPrintf(title, "%s Legend Options", PrintfArg(&m_kind));
    setWindowTitle(QString::fromStdString(title));
    return true;
}

void CDlgContourLegend::OnDisplayLegend() {
    CDlgLegend::OnDisplayLegend();
    EnableDlgItem(this, kSciNotesId, IsDisplayChecked());
}

void CDlgContourLegend::ExchangeTitle(CDataExchange *pDX) {
    if (!pDX->m_bSaveAndValidate) {
        std::string shown =
            m_contour->title == kUnsetContourLegendTitle ? m_recordName : m_contour->title;
        DDX_StdString(pDX, kTitleId, shown);
        return;
    }
    // A title left at the record's name keeps the legend following the name.
    std::string typed;
    DDX_StdString(pDX, kTitleId, typed);
    if (typed != m_recordName)
        m_contour->title = typed;
}

void CDlgContourLegend::DoDataExchange(CDataExchange *pDX) {
    CDlgGeneralLegend::DoDataExchange(pDX);
    DDX_CheckBool(pDX, kEqualHeightsId, m_contour->equalHeights);
    DDX_CheckBool(pDX, kSciNotesId, m_contour->sciNotes);
}
