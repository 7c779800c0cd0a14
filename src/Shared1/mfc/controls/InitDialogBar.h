#pragma once

#include "Shared1/mfc/controls/CanvasHooks.h"
#include "Shared1/mfc/controls/DataExchange.h"
#include "Shared1/mfc/controls/TreeNotify.h"

#include <QDockWidget>

class QMainWindow;

namespace zyl {

// A dockable bar holding dialog controls (registered with their ids in
// GetContent()), with the canvas hooks and tree messages of the dialog base.
// Floating, it has no close button when m_removeSystemMenu is set.
class CInitDialogBar : public QDockWidget, public CanvasHooks, public CTreeNotifyTarget {
    Q_OBJECT
  public:
    explicit CInitDialogBar(QWidget *parent = nullptr);

    // Docks the bar in the frame; true when OnInitDialogBar agreed.
    bool Create(QMainWindow *frame, Qt::DockWidgetArea area, int id);
    void EnableDocking(Qt::DockWidgetAreas sides) { setAllowedAreas(sides); }
    // Takes the keyboard focus away from the bar and its controls.
    void ReleaseFocus();
    QWidget *GetContent() const { return m_content; }

    bool m_removeSystemMenu = true;

  protected:
    // Fills the controls from the data.
    virtual bool OnInitDialogBar();
    virtual void DoDataExchange(CDataExchange *pDX);

  private:
    void OnFloatingChanged(bool floating);

    QWidget *m_content;
};

} // namespace zyl
