#pragma once

#include "Shared1/mfc/controls/SmallFont.h"

#include <QListWidget>

namespace zyl {

// A list box that reports the mouse over it to its dialog and can use a
// small light font.
class CListBoxJUVL : public QListWidget {
    Q_OBJECT
  public:
    explicit CListBoxJUVL(QWidget *parent = nullptr);
    void SetSmallFont(bool on) { m_smallFont.Set(*this, on); }
    bool IsSmallFont() const { return m_smallFont.IsOn(); }

  protected:
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    mfc::SmallFontSwitch m_smallFont;
};

} // namespace zyl
