#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "Shared1/mfc/controls/PropertySheetJUVL.h"

#include <QPointer>
#include <string>

namespace zyl {

// A page of a property sheet. Its controls are filled once, when it is first
// shown, and keep what the user typed through any number of tab changes;
// the sheet reads them into the page's data only when it is confirmed.
// Status-bar help, unit labels and canvas hooks are the dialog base's,
// keyed by the page's template id.
class CPropertyPageJUVL : public CControlPageJUVL {
    Q_OBJECT
  public:
    explicit CPropertyPageJUVL(int templateId, QWidget *parent = nullptr);
    explicit CPropertyPageJUVL(const char *templateName, QWidget *parent = nullptr);

    // Only before the page is first shown.
    void SetTabTitle(const std::string &title);
    // The tab title, else the page's window title.
    std::string GetTabTitle() const;

    // The sheet's title; when the page's own title differs, followed by a
    // blank and the page's title.
    std::string GetHelpTitle() override;

    // Called by the sheet when the page becomes the shown one.
    virtual bool OnSetActive();
    // Called by the sheet before another page is shown; false keeps this one.
    virtual bool OnKillActive();
    // The commit of a confirmed sheet, after every created page's data was
    // taken: records the sheet's active page as the committed one.
    void OnOK() override;
    // A cancelled sheet closes without its pages.
    void OnCancel() override;

    // The wizard's steps from the shown page: the template id of the page to
    // go to, 0 for the next (or previous) page in order, -1 to stay.
    virtual int OnWizardNext() { return 0; }
    virtual int OnWizardBack() { return 0; }
    // Finish of a wizard; false keeps it open.
    virtual bool OnWizardFinish() { return true; }
    // The wizard buttons the sheet offers (its PSWIZB_* bits); nothing
    // outside a sheet.
    void SetWizardButtons(unsigned buttons);

    CPropertySheetJUVL *GetSheet() const { return m_sheet; }

  protected:
    // Fills the controls and offers the static texts to AdjustStaticText.
    bool OnInitDialog() override;

  private:
    friend class CPropertySheetJUVL;
    QPointer<CPropertySheetJUVL> m_sheet;
    std::string m_tabTitle;
};

} // namespace zyl
