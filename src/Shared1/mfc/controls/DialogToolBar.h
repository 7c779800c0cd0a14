#pragma once

#include <QWidget>

namespace zyl {

class CToolBarInDialog;

// A place in a dialog for a toolbar loaded from a toolbar resource,
// optionally with radio buttons (one checked at a time). It takes the size
// of the buttons, they follow its enabled state, and their clicks reach the
// dialog as ToolBarCommand.
class CDialogToolBar : public QWidget {
    Q_OBJECT
  public:
    explicit CDialogToolBar(QWidget *parent = nullptr);

    // False when the program has no toolbar resource with the id.
    bool Create(int toolBarResourceId, bool radio, int checkedIndex);
    // The index of the first checked button; -1 when none.
    int GetCheckedButton() const;
    // That button is checked, every other one not.
    void SetCheckedButton(int index);
    CToolBarInDialog *GetToolBar() const { return m_toolBar; }

  Q_SIGNALS:
    // The command of the clicked button and this control's id.
    void ToolBarCommand(int command, int toolBarControlId);

  protected:
    void changeEvent(QEvent *event) override;

  private:
    void FollowEnabledState();

    CToolBarInDialog *m_toolBar;
};

} // namespace zyl
