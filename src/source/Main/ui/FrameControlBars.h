#pragma once

#include "source/Main/ui/FrameDockPanes.h"

#include <QtGlobal>
#include <qnamespace.h>

#include <functional>
#include <map>
#include <vector>

class QLineEdit;
class QMainWindow;
class CModelComboBox;

namespace zyl {
class CToolBarJUVL;
class CEditJUVLFloat;
} // namespace zyl

// The main frame's sixteen toolbars and two panes: their creation and first
// layout, the Dynamic Tools bar that carries the current module's tool set,
// and the "Toolbars" commands that show and hide each bar and pane.
class FrameControlBars {
  public:
    // Creates the bars in the frame; a bar whose resource is missing is left
    // out. A button's click goes to runCommand.
    void frameCreateControlBars(QMainWindow *frame, std::function<void(int command)> runCommand);
    // Loads the module's tool set into the Dynamic Tools bar, showing it:
    // 0 when loaded, 1 for a module without one.
    int frameShowModuleToolBar(int module);

    // Whether a "Toolbars" command is one of these bars'.
    bool IsBarToggle(int command) const { return m_toggles.count(command) != 0; }
    std::vector<int> BarToggles() const;
    bool IsBarVisible(int command) const;
    // Inverts the bar's visibility.
    void ToggleBar(int command);

    zyl::CToolBarJUVL *Bar(int command) const;
    QLineEdit *UnitsLabel(int index) const { return m_unitsLabels[index]; }
    zyl::CEditJUVLFloat *DigitizeElevation() const { return m_digitizeElevation; }
    CModelComboBox *ModelCombo() const { return m_modelCombo; }
    const FrameDockPanes &Panes() const { return m_panes; }

  private:
    zyl::CToolBarJUVL *CreateBar(Qt::ToolBarArea area, const char *resource, const char *title,
                                 bool group, const std::vector<int> &plainButtons, int toggle);

    QMainWindow *m_frame = nullptr;
    std::function<void(int command)> m_runCommand;
    zyl::CToolBarJUVL *m_dynamicTools = nullptr;
    QLineEdit *m_unitsLabels[2] = {nullptr, nullptr};
    zyl::CEditJUVLFloat *m_digitizeElevation = nullptr;
    CModelComboBox *m_modelCombo = nullptr;
    FrameDockPanes m_panes;
    // The bar of each "Toolbars" command.
    std::map<int, zyl::CToolBarJUVL *> m_toggles;
};
