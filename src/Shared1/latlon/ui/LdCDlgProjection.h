#pragma once

#include "Shared1/latlon/GmProjection.h"
#include "Shared1/mfc/controls/DialogJUVL.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>

class QCheckBox;
class QPlainTextEdit;
class QRadioButton;

namespace zyl {

class CButtonJUVL;
class CComboBoxJUVL;
class LaCoordinateSystem;

// The page on which the user states a coordinate system: no projection
// (optionally with units) or a global projection from the projection
// chooser, and a vertical datum with vertical units. Hosts load
// m_CoordinateSystem before creating the page and read it after Apply.
class LdCDlgProjection : public CControlPageJUVL {
    Q_OBJECT
  public:
    LdCDlgProjection(QWidget *a_parent, bool a_sourcePage, bool a_allowLocal, bool a_allowGlobal,
                     const char *a_templateName = "ZYL_PROJECTION");
    ~LdCDlgProjection() override;

    // Writes the controls' state into m_CoordinateSystem.
    void Apply();
    GmProjection GetProjection() const;
    bool IsGlobalSelected() const;
    int16_t SelectedVertUnits() const;
    // The projection's units, else the local units when the units box is
    // ticked, else -1.
    int16_t SelectedHorizUnits() const;
    int32_t VertDatum() const;
    int16_t VertUnits() const;
    void EnableControls(bool a_disableAll);
    // Runs the projection chooser.
    void OnSetProjection();
    void SetAllowGlobal(bool a_allow) { allowGlobal = a_allow; }
    bool IsSourcePage() const { return m_sourcePage; }
    bool IsGeographicReported() const { return m_geographic; }

    std::shared_ptr<LaCoordinateSystem> m_CoordinateSystem;
    // Hidden and always ticked: the local system always has units.
    bool m_hideLocalUnitsBox = false;
    bool allowLocal;
    std::string localRefusal;
    std::string globalRefusal;
    bool allowGlobal;

    // 1 the horizontal units changed, 2 the vertical units.
    boost::signals2::signal<void(int)> m_unitsChanged;
    // 1 the projection became geographic, 0 it stopped being; the page.
    boost::signals2::signal<void(int, QWidget *)> m_geographicChanged;
    boost::signals2::signal<void()> m_projectionChanged;

  protected:
    bool OnInitDialog() override;

  private:
    void OnRadio(int a_id);
    void OnUnitsBox();
    void OnListChanged(int a_id);
    void ShowDescription(bool a_wrapped);
    void SelectLocalDatum();
    void ReportGeographic(bool a_geographic);
    bool IsLocalUnitsBoxTicked() const;

    QRadioButton *m_localRadio;
    QRadioButton *m_globalRadio;
    QCheckBox *m_localUnitsBox;
    CButtonJUVL *m_setProjection;
    CComboBoxJUVL *m_horizUnitsList;
    CComboBoxJUVL *m_vertDatumList;
    CComboBoxJUVL *m_vertUnitsList;
    QPlainTextEdit *m_description;
    int16_t m_localUnits = 1;
    int16_t m_vertUnits = 1;
    int32_t m_vertDatum = 0;
    GmProjection m_chosenProjection;
    bool m_projectionChosen = false;
    bool m_geographic = false;
    bool m_sourcePage;
};

} // namespace zyl
