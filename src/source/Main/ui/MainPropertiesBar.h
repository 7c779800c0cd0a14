#pragma once

#include <QDockWidget>

namespace zyl::ox {
class PropertiesWnd;
}

// The "Properties" pane of the main frame: a properties window filling the
// pane, with its plain, list, time-step list, numeric, masked, cross-section
// and dataset editors in that order.
class CMainPropertiesBar : public QDockWidget {
    Q_OBJECT
  public:
    explicit CMainPropertiesBar(QWidget *parent = nullptr);

    // Shows the item's properties, or the current selection's without one.
    // The rows come from the objects themselves, which describe none yet, so
    // the window is emptied.
    void ShowProperties(const void *item);
    zyl::ox::PropertiesWnd *Window() const { return m_window; }

  protected:
    // A new size shows the current item's properties again.
    void resizeEvent(QResizeEvent *event) override;

  private:
    zyl::ox::PropertiesWnd *m_window;
};
