#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "source/terrain/dem/DemImportCanvas.h"

#include <cstdint>
#include <string>
#include <vector>

class QListWidget;
class QCheckBox;
class QRadioButton;
class QPushButton;

namespace zyl {

class CEditJUVLFloat;
class CEditJUVLInt;
class CStaticJUVL;
class DemImportCanvasWidget;

// Runs the import dialog on the named files of a folder; true when it ended
// with OK and a new DEM is active.
bool dmRunDemImport(std::int32_t a_kind, const std::string &a_folder,
                    const std::vector<std::string> &a_fileNames);

// The DEM import: the rasters read, the window they are clipped to (typed
// or dragged on a drawing of the rasters), thinning and elevation units.
class CDlgDEMImport : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int IDD = 4569;
    enum : int {
        IDC_ADD = 50,
        IDC_DELETE = 15,
        IDC_LIST = 2383,
        IDC_METERS = 2384,
        IDC_FEET = 2385,
        IDC_THINNING = 2386,
        IDC_SMOOTH = 2387,
        IDC_SMOOTH_OPTIONS = 2388,
        IDC_NORTH = 2389,
        IDC_WEST = 2390,
        IDC_SOUTH = 2391,
        IDC_EAST = 2392,
        IDC_ENCLOSE = 2393,
        IDC_TOTAL = 2394,
        IDC_CLIPPED = 2395,
        IDC_WEST_UNITS = 2396,
        IDC_SOUTH_UNITS = 2397,
        IDC_EAST_UNITS = 2398,
        IDC_NORTH_UNITS = 2399,
        IDC_CANVAS = 2400,
    };

    CDlgDEMImport(std::int32_t a_kind, std::string a_folder, std::vector<std::string> a_fileNames,
                  QWidget *a_parent = nullptr);
    ~CDlgDEMImport() override;

    // The canvas's view of the dialog.
    const dmImportCanvasMapping &Mapping() const { return m_mapping; }
    int SelectedIndex() const { return m_selected; }
    void CanvasPressed(int a_x, int a_y);
    void CanvasDragged(int a_x, int a_y);
    void CanvasReleased();

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void Add();
    void Delete();
    void EncloseAll();
    void WindowEdited();
    void ThinningEdited();
    void ShowWindow();
    void Remap();
    void UpdatePointCounts();
    void SetUnitLabels(bool a_blank);
    void RefillList();
    void CleanUp();

    std::int32_t m_kind;
    std::string m_folder;
    std::vector<std::string> m_fileNames;
    std::vector<std::string> m_displayNames;
    int m_selected = 0;
    std::int32_t m_thinning = 1;
    std::int64_t m_totalPoints = 0;
    bool m_firstRead = true;
    std::int32_t m_resolvedKind = -1;
    dmImportCanvasMapping m_mapping;
    DemWindowDrag m_drag;

    QListWidget *m_list;
    QPushButton *m_delete;
    QRadioButton *m_meters;
    QRadioButton *m_feet;
    CEditJUVLInt *m_thinningEdit;
    QCheckBox *m_smooth;
    CEditJUVLFloat *m_north, *m_south, *m_east, *m_west;
    CStaticJUVL *m_total, *m_clipped;
    CStaticJUVL *m_unitLabels[4];
    DemImportCanvasWidget *m_canvas;
};

} // namespace zyl
