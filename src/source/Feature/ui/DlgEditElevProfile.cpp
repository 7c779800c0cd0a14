#include "source/Feature/ui/DlgEditElevProfile.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/DialogItemFunctions.h"
#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/plot/ui/EEditablePlot.h"
#include "shared/general/ui/gnValuePrompts.h"
#include "shared/mfc/ui/PlotCanvas.h"
#include "shared/plot/ui/ChartData.h"
#include "shared/plot/ui/EPlotBar.h"
#include "source/terrain/dem/DemList.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <limits>

namespace zyl {

namespace {

constexpr int elevProfileEditedSeries = 1;
constexpr std::uint32_t elevProfileOriginalColour = 0x0000FF; // red
constexpr std::uint32_t elevProfileEditedColour = 0xFF0000;   // blue
constexpr int elevProfilePlotProperty = 2617;
constexpr int elevProfileSeriesStyle = 2;
// Every standard item but those of bits 0 and 3.
constexpr int elevProfileMenuItems = -10;

} // namespace

CDlgEditElevProfile::CDlgEditElevProfile(bool a_snap)
    : CDialogJUVL(IDD_EDIT_ELEVATIONS, nullptr), m_elevation(nullptr), m_canvas(nullptr),
      m_snap(a_snap) {
    setWindowTitle("Edit Elevations");
    SetResizable(true);
    auto *layout = new QVBoxLayout(this);
    auto *group = Control(IDC_PROFILE_GROUP, new QGroupBox("Profile of selected points"));
    auto *groupLayout = new QGridLayout(group);
    m_canvas = Control(IDC_PLOT_CANVAS, new PlotCanvas);
    groupLayout->addWidget(m_canvas, 0, 0, 1, 5);
    groupLayout->setRowStretch(0, 1);
    auto *offset = AddButton(IDC_OFFSET, "Offset elevations by a constant...");
    auto *constant = AddButton(IDC_CONSTANT, "Set to constant elevation...");
    auto *snap = AddButton(IDC_SNAP_ROADWAY, "Snap roadway profile to culvert");
    auto *interpolate = AddButton(IDC_INTERPOLATE, "Interpolate");
    m_elevation = Control(IDC_ELEVATION, new CEditJUVLFloat);
    groupLayout->addWidget(offset, 1, 0);
    groupLayout->addWidget(Control(IDC_ELEVATION_LABEL, new QLabel("Elevation:")), 1, 3);
    groupLayout->addWidget(m_elevation, 1, 4);
    groupLayout->addWidget(constant, 2, 0);
    groupLayout->addWidget(snap, 2, 1);
    groupLayout->addWidget(interpolate, 2, 3, 1, 2);
    groupLayout->setColumnStretch(2, 1);
    snap->hide();
    layout->addWidget(group, 1);
    auto *buttons = MakeButtonRow({mfc::IDOK, mfc::IDCANCEL});
    buttons->insertWidget(0, AddButton(mfc::ID_HELP_BUTTON, "Help"));
    layout->addLayout(buttons);

    connect(offset, &QPushButton::clicked, this, [this] { OnOffsetElevations(); });
    connect(constant, &QPushButton::clicked, this, [this] { OnConstantElevation(); });
    connect(snap, &QPushButton::clicked, this, [this] { SnapRoadwayToCulvert(); });
    connect(interpolate, &QPushButton::clicked, this, [this] { OnInterpolate(); });
    // Only the user's typing writes the box into the profile: a refresh from
    // the current point must not round its elevation to the shown decimals.
    connect(m_elevation, &QLineEdit::textEdited, this, [this] { OnElevationChanged(); });
}

CDlgEditElevProfile::~CDlgEditElevProfile() = default;

bool CDlgEditElevProfile::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    if (!dem::GetActiveDem()) {
        mfc::ShowMessage(2, "No DEM is defined.");
        EndDialog(mfc::IDCANCEL);
        return false;
    }
    m_plot = std::make_unique<plot::EEditablePlot>(304, "", IDD_EDIT_ELEVATIONS, IDC_PLOT_CANVAS,
                                                   m_canvas, elevProfileEditedSeries);
    m_plot->SetProperty(elevProfilePlotProperty, 0);
    plAddRightMenuItems(*m_plot, elevProfileMenuItems);
    BuildProfile();
    ShowDlgItem(this, IDC_SNAP_ROADWAY, m_snap);
    EnableDlgItem(this, IDC_ELEVATION, false);
    EnableDlgItem(this, IDC_INTERPOLATE, false);
    UpdatePlot();
    UpdateElevationEdit();
    return true;
}

void CDlgEditElevProfile::UpdatePlot() {
    if (!m_plot || !m_plot->ChartControl())
        return;
    ChartData data;
    data.SetSize(2, int(m_profile.size()));
    int selected = 0;
    for (int i = 0; i < int(m_profile.size()); ++i) {
        data.SetPoint(0, i, m_profile[i].x, m_profile[i].y);
        data.SetPoint(elevProfileEditedSeries, i, m_profile[i].x, m_profile[i].z);
        if (m_plot->IsPointSelected(i))
            ++selected;
    }
    data.SetSubsetColor(0, elevProfileOriginalColour);
    data.SetSubsetColor(elevProfileEditedSeries, elevProfileEditedColour);
    EnableDlgItem(this, IDC_INTERPOLATE, selected >= 2);
    data.Apply(*m_plot->ChartControl()->chart());
    m_plot->SetSeriesLineStyle(0, 3);
    m_plot->SetSeriesLineStyle(elevProfileEditedSeries, 13);
    for (int series : {0, elevProfileEditedSeries})
        m_plot->SetSeriesColor(series, elevProfileSeriesStyle);
    m_plot->SetSeriesLabel(0, "Original DEM Elevations");
    m_plot->SetSeriesLabel(elevProfileEditedSeries, "DEM Elevations (as modified by the user)");
    m_plot->ShowSelection();
    m_plot->Refresh();
}

void CDlgEditElevProfile::UpdateElevationEdit() {
    const int current = m_plot ? m_plot->CurrentPoint() : -1;
    if (current < 0 || current >= int(m_profile.size())) {
        EnableDlgItem(this, IDC_ELEVATION, false);
        m_elevation->SetValue(0.0, 4);
        return;
    }
    EnableDlgItem(this, IDC_ELEVATION, true);
    m_elevation->SetValue(m_profile[current].z, 4);
}

void CDlgEditElevProfile::OnElevationChanged() {
    const int current = m_plot ? m_plot->CurrentPoint() : -1;
    if (current < 0 || current >= int(m_profile.size()))
        return;
    m_profile[current].z = m_elevation->GetValue();
    UpdatePlot();
}

void CDlgEditElevProfile::OnConstantElevation() {
    double value = 0.0;
    if (!gnAskMeDouble(&value, 4, 0.0, std::numeric_limits<float>::max(),
                       "Enter a constant elevation value for all points", "Constant elevation",
                       this, 4))
        return;
    for (Pt3d &point : m_profile)
        point.z = value;
    UpdatePlot();
    UpdateElevationEdit();
}

void CDlgEditElevProfile::OnOffsetElevations() {
    double value = 0.0;
    if (!gnAskMeDouble(
            &value, 3, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
            "Offset: positive (adjust up), negative (adjust down)", "Elevation offset", this, 4))
        return;
    for (Pt3d &point : m_profile)
        point.z += value;
    UpdatePlot();
    UpdateElevationEdit();
}

void CDlgEditElevProfile::OnInterpolate() {
    if (!m_plot)
        return;
    epInterpolateBetweenSelected(m_profile, [this](int i) { return m_plot->IsPointSelected(i); });
    UpdatePlot();
    UpdateElevationEdit();
}

void CDlgEditElevProfile::OnPlotPointMoved(int, const QPointF *a_newPosition) {
    if (!m_plot)
        return;
    const int current = m_plot->CurrentPoint();
    if (m_plot->Moved() && current >= 0 && current < int(m_profile.size())) {
        if (a_newPosition)
            m_profile[current].z = a_newPosition->y();
        m_plot->ClearMoved();
    }
    UpdatePlot();
    UpdateElevationEdit();
}

void CDlgEditElevProfile::OnPlotPointSelected(int) {
    UpdatePlot();
    UpdateElevationEdit();
}

} // namespace zyl
