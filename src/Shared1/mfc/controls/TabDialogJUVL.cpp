#include "Shared1/mfc/controls/TabDialogJUVL.h"

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "Shared1/qt/TextConversion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <stdexcept>

namespace zyl {

CTabDialogJUVL::CTabDialogJUVL(int initialPage, QWidget *parent)
    : QTabWidget(parent), m_initialPage(initialPage) {
    // Every change of the shown page goes through SelectTab, which may refuse.
    tabBar()->installEventFilter(this);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
}

void CTabDialogJUVL::AddPage(CPropertyPageJUVL *page) {
    if (!page)
        return;
    m_pages.emplace_back(page);
    addTab(page, qt::ToQString(page->GetTabTitle()));
}

CPropertyPageJUVL *CTabDialogJUVL::GetCurrentPage() const {
    auto *page = qobject_cast<CPropertyPageJUVL *>(currentWidget());
    if (!page)
        throw std::invalid_argument("The selected tab holds no page.");
    return page;
}

void CTabDialogJUVL::showEvent(QShowEvent *event) {
    if (!m_created) {
        m_created = true;
        const int last = count() - 1;
        // Compared unsigned, so a negative index counts as past the end.
        const int initial = static_cast<unsigned>(m_initialPage) >= static_cast<unsigned>(last)
                                ? last
                                : m_initialPage;
        m_currentPage = -1;
        ShowSelected(initial);
        for (QWidget *parent = parentWidget(); parent; parent = parent->parentWidget())
            if (auto *dialog = dynamic_cast<CDialogJUVL *>(parent)) {
                dialog->RegisterPage(this);
                break;
            }
    }
    QTabWidget::showEvent(event);
}

bool CTabDialogJUVL::MayLeaveShownPage() {
    auto *shown = qobject_cast<CPropertyPageJUVL *>(currentWidget());
    if (shown && !shown->OnKillActive())
        return false;
    m_currentPage = shown ? currentIndex() : -1;
    bool refuse = false;
    Q_EMIT SelectionChanging(&refuse);
    return !refuse;
}

bool CTabDialogJUVL::SelectTab(int index) {
    if (index < 0 || index >= count() || index == currentIndex())
        return false;
    if (!MayLeaveShownPage())
        return false;
    ShowSelected(index);
    return true;
}

void CTabDialogJUVL::ShowSelected(int index) {
    QWidget *old = widget(m_currentPage);
    const bool focusInside = old && old->isAncestorOf(QApplication::focusWidget());
    setCurrentIndex(index);
    QWidget *page = currentWidget();
    if (focusInside && page) {
        // The first control of the new page that takes the Tab key.
        QWidget *first = nullptr;
        for (QWidget *child : page->findChildren<QWidget *>())
            if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled()) {
                first = child;
                break;
            }
        if (first)
            first->setFocus(Qt::TabFocusReason);
        else if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
    }
    if (auto *shown = qobject_cast<CPropertyPageJUVL *>(page))
        shown->OnSetActive();
    m_currentPage = index;
    Q_EMIT SelectionChanged();
}

bool CTabDialogJUVL::eventFilter(QObject *watched, QEvent *event) {
    if (watched == tabBar()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *press = static_cast<QMouseEvent *>(event);
            if (press->button() == Qt::LeftButton)
                SelectTab(tabBar()->tabAt(press->position().toPoint()));
            return true;
        }
        if (event->type() == QEvent::Wheel)
            return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

void CTabDialogJUVL::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ControlModifier)) {
        SelectTab((currentIndex() + 1) % count());
        return;
    }
    if (event->key() == Qt::Key_Backtab && (event->modifiers() & Qt::ControlModifier)) {
        SelectTab((currentIndex() + count() - 1) % count());
        return;
    }
    QTabWidget::keyPressEvent(event);
}

bool CTabDialogJUVL::OnValidatePage() {
    if (!MayLeaveShownPage())
        return false;
    // Every shown page's data before any is committed; a page never shown
    // holds nothing in its controls.
    for (int i = 0; i < count(); ++i) {
        auto *page = qobject_cast<CPropertyPageJUVL *>(widget(i));
        if (page && page->IsInitialised() && !page->UpdateData(true)) {
            if (i != currentIndex())
                ShowSelected(i);
            return false;
        }
    }
    return true;
}

void CTabDialogJUVL::OnApplyPage() {
    for (const auto &page : m_pages)
        if (page && page->IsInitialised())
            page->OnOK();
}

void CTabDialogJUVL::OnCancelPage() {
    for (const auto &page : m_pages)
        if (page && page->IsInitialised())
            page->OnCancel();
}

} // namespace zyl
