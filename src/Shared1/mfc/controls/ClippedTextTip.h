#pragma once

#include "Shared1/mfc/controls/ToolTipJUVL.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

namespace zyl::mfc {

// The tip of a control whose text does not fit it: shown after the mouse has
// rested on the control for a second, gone within half a second after the
// mouse has left.
class ClippedTextTip : public QObject {
    Q_OBJECT
  public:
    ClippedTextTip(QWidget *control, std::function<std::string()> fullText);
    ~ClippedTextTip() override;

    // Called on every mouse move over the control (control coordinates).
    void OnMouseMove(QPoint position);
    bool IsShown() const;

  private:
    void OnTimer();
    void Drop();

    QWidget *m_control;
    std::function<std::string()> m_fullText;
    std::unique_ptr<CToolTipJUVL> m_tip;
    QTimer m_timer;
    QPoint m_lastPosition{-1, -1};
};

} // namespace zyl::mfc
