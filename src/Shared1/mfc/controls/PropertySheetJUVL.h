#pragma once

#include "Shared1/mfc/controls/ControlIds.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPushButton;
class QStackedWidget;
class QTabBar;

namespace zyl {

class CPropertyPageJUVL;
class MfcDialog;

// A tabbed sheet of property pages with OK, Cancel, Apply (options bit 0)
// and Help (options bit 1), or a wizard that steps through them with Back,
// Next and Finish. A page is created (filled) when first shown; OK and Apply
// take the data of every created page and commit them. The sheet opens at
// the position last stored under its caption, and stores none itself.
class CPropertySheetJUVL : public QDialog, public mfc::ControlHoverSink {
    Q_OBJECT
  public:
    static constexpr unsigned kApplyButton = 0x1;
    static constexpr unsigned kHelpButton = 0x2;
    static constexpr int ID_APPLY_NOW = 12321;
    static constexpr int ID_WIZBACK = 12323;
    static constexpr int ID_WIZNEXT = 12324;
    static constexpr int ID_WIZFINISH = 12325;
    static constexpr unsigned PSWIZB_BACK = 0x1;
    static constexpr unsigned PSWIZB_NEXT = 0x2;
    static constexpr unsigned PSWIZB_FINISH = 0x4;

    CPropertySheetJUVL(const std::string &caption, unsigned options, QWidget *parent = nullptr,
                       int startPage = 0);
    ~CPropertySheetJUVL() override;

    // The page stays the caller's; add pages before the sheet is shown.
    void AddPage(CPropertyPageJUVL *page);
    // Before the sheet is shown: Back, Next and Finish instead of the tabs,
    // OK and Apply.
    void SetWizardMode();
    bool IsWizard() const { return m_wizard; }
    // The wizard buttons offered from now on (PSWIZB_* bits); until a page
    // sets them, Back and Next follow the shown page's place and Finish is
    // offered.
    void SetWizardButtons(unsigned buttons);
    // Closes the sheet at once, without cancelling its pages; DoModal
    // answers the result.
    void EndDialog(int result);

    // IDOK, IDCANCEL, ID_WIZFINISH for a finished wizard, or the result
    // given to EndDialog.
    int DoModal();

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPageJUVL *GetPage(int index) const;
    int GetActiveIndex() const { return m_active; }
    CPropertyPageJUVL *GetActivePage() const { return GetPage(m_active); }
    // The page made from the template; -1 and null when there is none.
    int GetPageIndexOfTemplate(int templateId) const;
    CPropertyPageJUVL *FindPageByTemplate(int templateId) const {
        return GetPage(GetPageIndexOfTemplate(templateId));
    }
    // False when the index names no page or the shown page refuses to go.
    bool SetActivePage(int index);
    // The page that was shown when the pages were last committed; -1 before.
    int GetCommittedPageIndex() const { return m_committedPageIndex; }

    // Takes the data of every created page, then commits them. When a page
    // refuses its data, nothing is committed and that page is shown.
    bool ApplyChanges();

    void setVisible(bool visible) override;
    void accept() override;
    void reject() override;

  protected:
    void OnControlHover(int controlId) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    friend class CPropertyPageJUVL;
    void ShowPage(int index);
    void UpdateWizardButtons();
    // Back or Next as the shown page decides.
    void StepWizard(bool forward);
    QPushButton *AddButton(int id, const char *text);

    QTabBar *m_tabs;
    QStackedWidget *m_stack;
    std::vector<QPointer<CPropertyPageJUVL>> m_pages;
    std::shared_ptr<MfcDialog> m_position;
    unsigned m_options;
    int m_startPage;
    int m_active = -1;
    int m_committedPageIndex = -1;
    bool m_wizard = false;
    bool m_started = false;
    std::optional<unsigned> m_wizardButtons;
    std::optional<int> m_endResult;
};

} // namespace zyl
