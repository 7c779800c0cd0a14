#pragma once

#include <QDockWidget>

namespace zyl::ox {
class PropertiesWnd;
}

// The "Metadata" pane of the main frame: a properties window filling the
// pane, with its plain, list, masked and date editors and the add-field and
// change-coordinates editors in that order.
class CMetadataBar : public QDockWidget {
    Q_OBJECT
  public:
    explicit CMetadataBar(QWidget *parent = nullptr);

    void ClearMetadata();
    zyl::ox::PropertiesWnd *Window() const { return m_window; }

  private:
    zyl::ox::PropertiesWnd *m_window;
};
