#pragma once

#include "Shared1/mfc/controls/PropertySheetJUVL.h"

#include <initializer_list>
#include <memory>

class CDlgFilmLoopDispPage;
class CDlgFilmLoopGenPage;
class CDlgFilmLoopTSPage;
class CDlgFilmLoopViewsPage;
namespace zyl {
class CPropertyPageJUVL;
}

// The film loop wizard: its four pages, General, Time Step, Display and
// Multiple Views, shown centred on the desktop.
class CPshFilmLoop : public zyl::CPropertySheetJUVL {
    Q_OBJECT
  public:
    explicit CPshFilmLoop(QWidget *parent = nullptr);
    ~CPshFilmLoop() override;

    void setVisible(bool visible) override;

  private:
    std::unique_ptr<CDlgFilmLoopGenPage> m_general;
    std::unique_ptr<CDlgFilmLoopTSPage> m_timeSteps;
    std::unique_ptr<CDlgFilmLoopDispPage> m_display;
    std::unique_ptr<CDlgFilmLoopViewsPage> m_views;
};

// Runs the wizard into the film loop state; on Finish the film is pending
// with its frames, otherwise no film is. True when Finish was pressed.
bool flmRunWizard(QWidget *parent);
// Makes the film loop commands run this wizard.
void flmInstallFilmLoopWizard();

// Takes the data of those of the page's wizard pages, by template, that were
// shown, in order; false when one refuses.
bool flmTakeWizardPages(zyl::CPropertyPageJUVL &page, std::initializer_list<int> templateIds);
