#pragma once

#include "Shared1/mfc/controls/ClippedTextTip.h"

#include <QLabel>
#include <string>

namespace zyl {

// A static text that keeps its full text and shows it in a tip when the
// control is too narrow for it.
class CStaticJUVL : public QLabel {
    Q_OBJECT
  public:
    explicit CStaticJUVL(QWidget *parent = nullptr);

    void SetText(const std::string &text);
    const std::string &GetFullText() const { return m_strText; }
    virtual void ShowControl(bool show);
    bool IsTipShown() const { return m_tip->IsShown(); }

  protected:
    // Keeps the full text without showing it.
    void KeepFullText(const std::string &text) { m_strText = text; }
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    std::string m_strText;
    mfc::ClippedTextTip *m_tip;
};

} // namespace zyl
