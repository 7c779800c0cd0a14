#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <QPointer>
#include <QTabWidget>
#include <vector>

namespace zyl {

class CPropertyPageJUVL;

// Property pages shown in tabs inside a dialog that is no property sheet.
// When it is first shown it selects its initial page (an index past the end,
// or negative, selects the last) and joins the dialog's OK and Cancel: OK
// asks the shown page whether it may be left and takes the data of every
// page that was shown before any page is committed.
class CTabDialogJUVL : public QTabWidget, public DialogPage {
    Q_OBJECT
  public:
    explicit CTabDialogJUVL(int initialPage = 0, QWidget *parent = nullptr);

    // The page stays the caller's; add pages before the dialog is shown.
    void AddPage(CPropertyPageJUVL *page);
    // Throws std::invalid_argument when the selected tab holds no page.
    CPropertyPageJUVL *GetCurrentPage() const;
    // True when the selection changed: false for an index that names no
    // tab or the selected one, or when the shown page or the dialog refuses.
    bool SelectTab(int index);

    bool OnValidatePage() override;
    void OnApplyPage() override;
    void OnCancelPage() override;

  Q_SIGNALS:
    // The dialog may refuse a change of the shown page by setting *refuse.
    void SelectionChanging(bool *refuse);
    void SelectionChanged();

  protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    // True when the shown page, then the dialog, let it go.
    bool MayLeaveShownPage();
    void ShowSelected(int index);

    std::vector<QPointer<CPropertyPageJUVL>> m_pages;
    int m_initialPage;
    int m_currentPage = -1;
    bool m_created = false;
};

} // namespace zyl
