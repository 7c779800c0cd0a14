#pragma once

#include "Shared1/mfc/controls/ComboBoxJUVL.h"

#include <vector>

namespace zyl {
class CommandRouter;
}
class CMainYVDFrame;

// The drop-down list at the end of the Macros bar that lists the current
// module's models and makes the chosen one current. Only the map,
// hydrologic modelling and hydraulic modelling modules have models; in the
// others the list is empty and disabled.
class CModelComboBox : public zyl::CComboBoxJUVL {
    Q_OBJECT
  public:
    static constexpr int kCommand = 10287;

    explicit CModelComboBox(QWidget *parent = nullptr);

    // Rebuilds the entries from the current module and selects its current
    // model; a model-driven module whose model is not listed gets the first
    // entry's model. Loads the model's menu when it changed.
    void frameFillModelCombo();
    // Selects the entry and applies it as the user's choice would.
    void frameSelectModelIndex(int index);
    // Applies the selected entry's model unless it is the one applied last:
    // clears the selections, loads the model's menu, refreshes the Properties
    // pane and redraws. The list itself is refilled by the next refresh.
    void frameOnModelComboChange();

    // False while no entry is applied; the combo box is then disabled.
    bool HoldsModels() const { return !m_empty; }
    int SelectedIndex() const { return m_selectedIndex; }
    const std::vector<int> &Models() const { return m_models; }

  private:
    std::vector<int> m_models;
    int m_selectedIndex = -1;
    bool m_empty = true;
};

// Routes the combo box's selection change, enabled while it holds models.
// The frame may be null where only the routing is looked at.
void RegisterModelComboCommand(zyl::CommandRouter &router, CMainYVDFrame *frame);
