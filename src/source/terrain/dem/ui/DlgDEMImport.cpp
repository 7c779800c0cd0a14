#include "source/terrain/dem/ui/DlgDEMImport.h"

#include "Shared1/filesystem/PathParts.h"
#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/StaticJUVL.h"
#include "Shared1/qt/TextConversion.h"
#include "source/terrain/dem/DemList.h"
#include "source/terrain/dem/DemSmoothOptions.h"
#include "source/terrain/dem/DtedTable.h"
#include "source/terrain/dem/EDemIo.h"
#include "source/terrain/dem/demrecord.h"
#include "source/terrain/dem/ui/DlgDEMSmoothingOpts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zyl {

// The rasters and the window drawn to scale; presses and drags go to the
// dialog. Drawn with QPainter until the program's OpenGL canvas control
// exists.
class DemImportCanvasWidget : public QWidget {
  public:
    explicit DemImportCanvasWidget(CDlgDEMImport &a_dialog) : m_dialog(a_dialog) {
        setMinimumSize(240, 200);
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const dmImportCanvasMapping &mapping = m_dialog.Mapping();
        const int h = height();
        const auto &rasters = dmImportRasters();
        for (std::size_t i = 0; i < rasters.size(); ++i) {
            const int left = mapping.ToPixelX(rasters[i].xMin);
            const int right = mapping.ToPixelX(rasters[i].xMax);
            const int top = h - mapping.ToPixelY(rasters[i].yMax) - 5;
            const int bottom = h - mapping.ToPixelY(rasters[i].yMin) - 5;
            const bool selected = static_cast<int>(i) == m_dialog.SelectedIndex();
            painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)),
                             selected ? QColor(255, 200, 120) : QColor(160, 190, 230));
        }
        painter.setPen(QPen(Qt::black, 2));
        const QPoint corners[] = {{mapping.west, h - mapping.south - 5},
                                  {mapping.west, h - mapping.north - 5},
                                  {mapping.east, h - mapping.north - 5},
                                  {mapping.east, h - mapping.south - 5},
                                  {mapping.west, h - mapping.south - 5}};
        painter.drawPolyline(corners, 5);
    }
    void mousePressEvent(QMouseEvent *a_event) override {
        m_dialog.CanvasPressed(a_event->position().toPoint().x(),
                               a_event->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent *a_event) override {
        if (a_event->buttons() & Qt::LeftButton)
            m_dialog.CanvasDragged(a_event->position().toPoint().x(),
                                   a_event->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_dialog.CanvasReleased(); }
    void resizeEvent(QResizeEvent *) override { m_dialog.CanvasPressed(-1, -1); }

  private:
    CDlgDEMImport &m_dialog;
};

namespace {

const char *DemImportTitle(std::int32_t a_kind) {
    switch (a_kind) {
    case kDemImportArcAscii:
        return "Importing ArcInfo Grid";
    case kDemImportGrass:
        return "Importing GRASS Grid";
    case kDemImportDted:
        return "Importing DTED Grid";
    case kDemImportGridFloat:
        return "Importing NED GRIDFLOAT File";
    case kDemImportBil:
        return "Importing NED BIL File";
    default:
        return "Importing USGS DEMs";
    }
}

bool DemImportShowsUsgs(std::int32_t a_kind) {
    return a_kind != kDemImportArcAscii && a_kind != kDemImportGrass && a_kind != kDemImportDted &&
           a_kind != kDemImportGridFloat && a_kind != kDemImportBil;
}

} // namespace

bool dmRunDemImport(std::int32_t a_kind, const std::string &a_folder,
                    const std::vector<std::string> &a_fileNames) {
    CDlgDEMImport dialog(a_kind, a_folder, a_fileNames);
    return dialog.DoModal() == mfc::IDOK;
}

CDlgDEMImport::CDlgDEMImport(std::int32_t a_kind, std::string a_folder,
                             std::vector<std::string> a_fileNames, QWidget *a_parent)
    : CDialogJUVL(IDD, a_parent), m_kind(a_kind), m_folder(std::move(a_folder)),
      m_fileNames(std::move(a_fileNames)) {
    auto *layout = new QGridLayout(this);

    auto *files = Control(51, new QGroupBox("Files"));
    auto *filesLayout = new QGridLayout(files);
    m_list = Control(IDC_LIST, new QListWidget);
    filesLayout->addWidget(m_list, 0, 0, 1, 2);
    auto *add = Control(IDC_ADD, new QPushButton("Add"));
    m_delete = Control(IDC_DELETE, new QPushButton("Delete"));
    filesLayout->addWidget(add, 1, 0);
    filesLayout->addWidget(m_delete, 1, 1);
    filesLayout->addWidget(Control(70, new QLabel("Elevation units:")), 2, 0);
    m_meters = Control(IDC_METERS, new QRadioButton("Meters"));
    m_feet = Control(IDC_FEET, new QRadioButton("Feet"));
    filesLayout->addWidget(m_meters, 3, 0);
    filesLayout->addWidget(m_feet, 3, 1);
    filesLayout->addWidget(Control(69, new QLabel("Thinning factor:")), 4, 0);
    m_thinningEdit = Control(IDC_THINNING, new CEditJUVLInt);
    filesLayout->addWidget(m_thinningEdit, 4, 1);
    m_smooth = Control(IDC_SMOOTH, new QCheckBox("Smooth DEM on Import"));
    filesLayout->addWidget(m_smooth, 5, 0, 1, 2);
    auto *smoothOptions = Control(IDC_SMOOTH_OPTIONS, new QPushButton("Smooth Options..."));
    filesLayout->addWidget(smoothOptions, 6, 0, 1, 2);
    layout->addWidget(files, 0, 0);

    auto *coverage = Control(52, new QGroupBox("DEM Coverage"));
    auto *coverageLayout = new QGridLayout(coverage);
    struct Edge {
        int label;
        const char *text;
        int edit;
        int units;
        CEditJUVLFloat **target;
    } edges[] = {{59, "Northern boundary", IDC_NORTH, IDC_NORTH_UNITS, &m_north},
                 {57, "Western boundary", IDC_WEST, IDC_WEST_UNITS, &m_west},
                 {61, "Eastern boundary", IDC_EAST, IDC_EAST_UNITS, &m_east},
                 {63, "Southern boundary", IDC_SOUTH, IDC_SOUTH_UNITS, &m_south}};
    int row = 0;
    for (const Edge &edge : edges) {
        coverageLayout->addWidget(Control(edge.label, new QLabel(edge.text)), row, 0);
        *edge.target = Control(edge.edit, new CEditJUVLFloat);
        coverageLayout->addWidget(*edge.target, row, 1);
        m_unitLabels[row] = Control(edge.units, new CStaticJUVL);
        m_unitLabels[row]->SetText("UTM");
        coverageLayout->addWidget(m_unitLabels[row], row, 2);
        connect(*edge.target, &QLineEdit::editingFinished, this, [this] { WindowEdited(); });
        ++row;
    }
    m_canvas = Control(IDC_CANVAS, new DemImportCanvasWidget(*this));
    coverageLayout->addWidget(m_canvas, row++, 0, 1, 3);
    auto *enclose = Control(IDC_ENCLOSE, new QPushButton("Enclose All DEM(s)"));
    coverageLayout->addWidget(enclose, row++, 0, 1, 3);
    m_total = Control(IDC_TOTAL, new CStaticJUVL);
    m_clipped = Control(IDC_CLIPPED, new CStaticJUVL);
    coverageLayout->addWidget(m_total, row++, 0, 1, 3);
    coverageLayout->addWidget(m_clipped, row++, 0, 1, 3);
    layout->addWidget(coverage, 0, 1);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL, 56565}), 1, 0, 1, 2);

    connect(add, &QPushButton::clicked, this, [this] { Add(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { Delete(); });
    connect(enclose, &QPushButton::clicked, this, [this] { EncloseAll(); });
    connect(smoothOptions, &QPushButton::clicked, this, [] {
        std::int32_t size = 0, iterations = 0;
        bool store = false;
        double ratio = 0, change = 0;
        dmRunDemSmoothingOptions(size, iterations, store, ratio, change);
    });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int a_row) {
        if (a_row >= 0)
            m_selected = a_row;
        m_canvas->update();
    });
    connect(m_thinningEdit, &QLineEdit::editingFinished, this, [this] { ThinningEdited(); });
}

CDlgDEMImport::~CDlgDEMImport() = default;

bool CDlgDEMImport::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    dmImportWindow() = {};
    m_thinningEdit->SetRange(1, 100);
    m_thinningEdit->SetValue(m_thinning);
    for (CEditJUVLFloat *edit : {m_north, m_south, m_east, m_west})
        edit->SetValue(0.0, -1);
    m_meters->setChecked(true);
    m_list->setEnabled(false);
    m_delete->setEnabled(false);
    m_thinningEdit->setEnabled(true);
    m_displayNames.clear();
    SetUnitLabels(true);
    UpdatePointCounts();
    setWindowTitle(DemImportTitle(m_kind));
    const bool usgs = DemImportShowsUsgs(m_kind);
    m_meters->setEnabled(usgs);
    m_feet->setEnabled(usgs);
    m_smooth->setChecked(usgs);
    while (m_firstRead) {
        Add();
        m_firstRead = false;
    }
    return true;
}

void CDlgDEMImport::SetUnitLabels(bool a_blank) {
    for (CStaticJUVL *label : m_unitLabels)
        label->SetText(a_blank ? " " : "UTM");
}

void CDlgDEMImport::RefillList() {
    m_list->clear();
    for (const std::string &name : m_displayNames)
        m_list->addItem(qt::ToQString(name));
    m_list->setCurrentRow(std::min<int>(m_selected, m_list->count() - 1));
}

void CDlgDEMImport::Add() {
    if (!m_firstRead) {
        zyl_filesystem::FileDialogRequest request;
        request.title = "Import DEM";
        request.folder = &m_folder;
        request.filter = "All Files (*.*)|*.*||";
        request.multipleSelection = true;
        zyl_filesystem::FileDialogAnswer answer;
        const auto &choose = zyl_filesystem::FileDialogFunctionSlot();
        if (!choose || choose(request, answer) != 1)
            return;
        m_folder = answer.folder;
        m_fileNames = answer.names;
    }
    const std::size_t before = dmImportRasters().size();
    if (EDemIo::ReadDemHeaders(m_kind, m_folder, m_fileNames, m_resolvedKind) < 1) {
        CleanUp();
        EndDialog(mfc::IDCANCEL);
        return;
    }
    m_list->setEnabled(true);
    m_delete->setEnabled(true);
    const auto &rasters = dmImportRasters();
    for (std::size_t i = before; i < rasters.size(); ++i) {
        const bool usgs = m_kind == kDemImportUsgsNative || m_kind == kDemImportUsgs;
        m_displayNames.push_back(usgs && !rasters[i].title.empty() ? rasters[i].title
                                                                   : m_fileNames[i - before]);
    }
    RefillList();
    dmImportWindow() = dmiUnionOfRasters();
    ShowWindow();
    if (const auto points = dmiWindowPoints(dmImportWindow()))
        m_totalPoints = *points;
    Remap();
    UpdatePointCounts();
}

void CDlgDEMImport::Delete() {
    auto &rasters = dmImportRasters();
    if (rasters.empty())
        return;
    const std::size_t index = std::min<std::size_t>(m_selected, rasters.size() - 1);
    m_totalPoints -= std::int64_t{rasters[index].numRows} * rasters[index].numCols;
    auto &dted = dmDtedTable();
    if (rasters.size() == 1) {
        m_fileNames.clear();
        rasters.clear();
        m_displayNames.clear();
        m_list->clear();
        m_list->setEnabled(false);
        m_delete->setEnabled(false);
        SetUnitLabels(true);
        dted.clear();
    } else {
        m_displayNames.erase(m_displayNames.begin() + static_cast<std::ptrdiff_t>(index));
        rasters.erase(rasters.begin() + static_cast<std::ptrdiff_t>(index));
        if (index < dted.size())
            dted.erase(dted.begin() + static_cast<std::ptrdiff_t>(index));
        m_selected = 0;
        RefillList();
    }
    m_selected = 0;
    dmImportWindow() = dmiUnionOfRasters();
    ShowWindow();
    Remap();
    UpdatePointCounts();
}

void CDlgDEMImport::EncloseAll() {
    dmImportWindow() = dmiUnionOfRasters();
    ShowWindow();
    Remap();
    UpdatePointCounts();
}

void CDlgDEMImport::WindowEdited() {
    if (m_firstRead)
        return;
    dmImportWindowRec &window = dmImportWindow();
    window.north = m_north->GetValue();
    window.south = m_south->GetValue();
    window.east = m_east->GetValue();
    window.west = m_west->GetValue();
    Remap();
    UpdatePointCounts();
}

void CDlgDEMImport::ThinningEdited() {
    m_thinning = std::clamp(static_cast<std::int32_t>(m_thinningEdit->GetValue()), 1, 100);
    UpdatePointCounts();
}

void CDlgDEMImport::ShowWindow() {
    const dmImportWindowRec &window = dmImportWindow();
    m_north->SetValue(window.north, -1);
    m_south->SetValue(window.south, -1);
    m_east->SetValue(window.east, -1);
    m_west->SetValue(window.west, -1);
}

void CDlgDEMImport::Remap() {
    m_mapping = dmiCanvasMapping(dmImportWindow(), m_canvas->width(), m_canvas->height());
    m_canvas->update();
}

void CDlgDEMImport::UpdatePointCounts() {
    m_total->SetText("Approximate total points: " + std::to_string(m_totalPoints));
    m_clipped->SetText("Approximate clipped/thinned points: " +
                       std::to_string(dmiClippedPoints(dmImportWindow(), m_thinning)));
}

void CDlgDEMImport::CanvasPressed(int a_x, int a_y) {
    if (a_x < 0) { // the canvas was resized
        Remap();
        return;
    }
    m_drag.ButtonDown(m_mapping, a_x, a_y, m_canvas->height());
}

void CDlgDEMImport::CanvasDragged(int a_x, int a_y) {
    if (m_drag.Move(m_mapping, a_x, a_y))
        m_canvas->update();
}

void CDlgDEMImport::CanvasReleased() {
    if (!m_drag.ButtonUp(m_mapping, dmImportWindow()))
        return;
    ShowWindow();
    Remap();
    UpdatePointCounts();
}

void CDlgDEMImport::OnOK() {
    if (m_kind == kDemImportUsgs)
        m_kind = m_resolvedKind;
    ThinningEdited();
    const std::int32_t unit = m_feet->isChecked() ? 1 : 0;
    if (!EDemIo::ReadDemData(m_thinning, unit, m_kind)) {
        OnCancel();
        return;
    }
    if (const auto dem = dem::GetActiveDem()) {
        dmDisplayStep() = static_cast<std::int32_t>(
            std::sqrt(double(dem->NumCols()) * dem->NumRows() / 300000) + 1);
        if (m_smooth->isChecked()) {
            const DemSmoothOptions &options = dmSmoothOptions();
            dem->Smooth(options.filterSize, options.iterations, options.storeCurrent != 0,
                        options.filterRatio, options.maxChange);
        }
    }
    dmImportRasters().clear();
    CDialogJUVL::OnOK();
}

void CDlgDEMImport::CleanUp() {
    dmImportRasters().clear();
    dmDtedTable().clear();
    m_firstRead = true;
}

void CDlgDEMImport::OnCancel() {
    CleanUp();
    CDialogJUVL::OnCancel();
}

} // namespace zyl
