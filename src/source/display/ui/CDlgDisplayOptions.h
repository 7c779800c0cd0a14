#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "source/display/gl/EDispOptsSettings.h"

#include <map>

class CDlgDispOptsDisplayOrder;
class CDlgDispOptsDrawingGrid;
class CDlgDispOptsHydro;
class CDlgDispOptsLightingOpts;
class CDlgDispOptsRiver;
namespace zyl {
class CEditJUVLFloat;
class CListCtrlJUVL;
class CTabDialogJUVL;
class CToggleBoxJUVL;
} // namespace zyl

// Display Options: the list of option pages on the left, the selected page
// on the right, and the view settings that apply to everything. Each page
// edits its own copy of its record; OK applies them, Cancel drops them.
class CDlgDisplayOptions : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 4641;
    static constexpr int kPageListId = 3013;
    static constexpr int kAutoZMagId = 1699;
    static constexpr int kZMagnificationId = 1000;
    static constexpr int kBackgroundColourId = 2324;
    static constexpr int kXorColourId = 1039;
    static constexpr int kInactiveCoverageColourId = 1260;
    static constexpr int kExistingDataOnlyId = 10;
    // The page areas, one more than the table names: 3022 stays empty.
    static constexpr int kFirstPageAreaId = 3014;
    static constexpr int kLastPageAreaId = 3026;
    static constexpr int kTinPageAreaId = 3014;

    explicit CDlgDisplayOptions(int startModule, QWidget *parent = nullptr);

    zyl::CTabDialogJUVL *PageArea(int id) const;
    // Its lighting is set once more after every page applied.
    const CDlgDispOptsLightingOpts &LightingPage() const { return *m_lightingPage; }

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;

  private:
    void FillPageList(bool existingDataOnly);
    void ShowSelectedPage();
    void OnAutoZMagClicked();

    int m_startModule;
    EDispOptsSettings m_settings;
    bool m_autoZMagnification = false;
    std::uint32_t m_backgroundColour = 0;
    zyl::CListCtrlJUVL *m_pageList;
    zyl::CEditJUVLFloat *m_zMagnification;
    zyl::CToggleBoxJUVL *m_existingDataOnly;
    std::map<int, zyl::CTabDialogJUVL *> m_pageAreas;
    CDlgDispOptsDisplayOrder *m_displayOrderPage;
    CDlgDispOptsRiver *m_riverPage;
    CDlgDispOptsHydro *m_hydroPage;
    CDlgDispOptsLightingOpts *m_lightingPage;
    CDlgDispOptsDrawingGrid *m_drawingGridPage;
};

// Runs the dialog for a start module (0 to 7); OK applies the pages and the
// view settings, marks the project changed and asks for a redraw.
void dpOpenDisplayOptions(int startModule);
// The same for the current module.
void dpOpenDisplayOptionsForModule();
