#include "source/display/ui/CDlgDispOptsDisplayOrder.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/ComboBoxJUVL.h"
#include "Shared1/mfc/controls/ListBoxJUVL.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpDisplayOrder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

CDlgDispOptsDisplayOrder::CDlgDispOptsDisplayOrder(QWidget *parent)
    : CPropertyPageJUVL("Display Order", parent) {
    auto *layout = new QVBoxLayout(this);
    auto *switchBox = new QGroupBox;
    auto *switchLayout = new QVBoxLayout(switchBox);
    m_useOrder = Control(kUseOrderId, new zyl::CToggleBoxJUVL("Use Display Order"));
    switchLayout->addWidget(m_useOrder);
    layout->addWidget(switchBox);

    auto *orderBox = new QGroupBox("Display Order List ");
    auto *orderLayout = new QGridLayout(orderBox);
    m_orderList = Control(kOrderListId, new zyl::CListBoxJUVL);
    orderLayout->addWidget(m_orderList, 0, 0, 4, 1);
    const std::pair<int, const char *> buttons[] = {{kMoveUpId, "Move Up"},
                                                    {kMoveDownId, "Move Down"},
                                                    {kMoveToTopId, "Move To Top"},
                                                    {kMoveToBottomId, "Move To Bottom"}};
    const EDisplayOrderMove moves[] = {EDisplayOrderMove::Up, EDisplayOrderMove::Down,
                                       EDisplayOrderMove::ToTop, EDisplayOrderMove::ToBottom};
    for (int i = 0; i < 4; ++i) {
        m_moveButtons[i] = Control(buttons[i].first, new zyl::CButtonJUVL(buttons[i].second));
        orderLayout->addWidget(m_moveButtons[i], i, 1);
        connect(m_moveButtons[i], &QPushButton::clicked, this,
                [this, move = moves[i]] { OnMove(move); });
    }
    layout->addWidget(orderBox);
    connect(m_useOrder, &QCheckBox::clicked, this, [this] { OnUseOrderClicked(); });
}

bool CDlgDispOptsDisplayOrder::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    m_useOrder->setChecked(m_record.m_usedisporder);
    if (!m_record.m_usedisporder)
        dpResetDisplayOrder();
    ShowOrder(m_record.m_usedisporder, 0);
    return true;
}

void CDlgDispOptsDisplayOrder::ShowOrder(bool inUse, int selection) {
    m_orderList->setEnabled(inUse);
    m_orderList->clear();
    for (zyl::CButtonJUVL *button : m_moveButtons)
        button->setEnabled(inUse);
    if (!inUse)
        return;
    for (const std::string &name : m_record.m_disporderlst)
        m_orderList->addItem(QString::fromStdString(name));
    m_orderList->setCurrentRow(selection);
}

void CDlgDispOptsDisplayOrder::OnUseOrderClicked() {
    m_record.m_usedisporder = m_useOrder->isChecked();
    if (m_record.m_usedisporder && m_record.m_disporderlst.empty()) {
        dpResetDisplayOrder();
        m_record.m_disporderlst = dpDisplayOrderNames();
        m_record.m_displayorder = dpDisplayOrderNumbers();
    }
    ShowOrder(m_record.m_usedisporder, 0);
}

void CDlgDispOptsDisplayOrder::OnMove(EDisplayOrderMove move) {
    const EDisplayOrderMoveResult result = m_record.MoveEntry(move, m_orderList->currentRow());
    if (result.messageKind >= 0)
        zyl::mfc::ShowMessage(result.messageKind, result.message);
    ShowOrder(true, result.selection);
}

void CDlgDispOptsDisplayOrder::OnOK() {
    if (m_record.m_usedisporder) {
        dpDisplayOrderNames() = m_record.m_disporderlst;
        dpDisplayOrderNumbers() = m_record.m_displayorder;
        g_usedisporder = true;
    } else {
        g_usedisporder = false;
    }
    dpSetDisplayFlag(0, true);
    CPropertyPageJUVL::OnOK();
}
