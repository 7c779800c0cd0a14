#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "source/display/EDispOptsDisplayOrder.h"

namespace zyl {
class CButtonJUVL;
class CListBoxJUVL;
class CToggleBoxJUVL;
} // namespace zyl

// The "Display Order" page: the user's order of the display categories
// (top drawn last, so on top) and the switch that puts it in use. The page
// edits its own copy; OK makes it the program's.
class CDlgDispOptsDisplayOrder : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kUseOrderId = 2168;
    static constexpr int kOrderListId = 1082;
    static constexpr int kMoveUpId = 1087;
    static constexpr int kMoveDownId = 1088;
    static constexpr int kMoveToTopId = 17558;
    static constexpr int kMoveToBottomId = 17557;

    explicit CDlgDispOptsDisplayOrder(QWidget *parent = nullptr);

    void OnOK() override;
    const EDispOptsDisplayOrder &Record() const { return m_record; }

  protected:
    bool OnInitDialog() override;

  private:
    void OnUseOrderClicked();
    void OnMove(EDisplayOrderMove move);
    // Shows the switch's state: the list and the buttons enabled with it,
    // the list filled from the copy with the entry selected.
    void ShowOrder(bool inUse, int selection);

    EDispOptsDisplayOrder m_record;
    zyl::CToggleBoxJUVL *m_useOrder;
    zyl::CListBoxJUVL *m_orderList;
    zyl::CButtonJUVL *m_moveButtons[4];
};
