#include "source/display/ui/CPshFilmLoop.h"

#include "source/display/filmlooprec.h"
#include "source/display/flmFilmFile.h"
#include "source/display/flmFilmLoopWizard.h"
#include "source/display/gl/flmRunCommand.h"
#include "source/display/ui/CDlgFilmLoopDispPage.h"
#include "source/display/ui/CDlgFilmLoopGenPage.h"
#include "source/display/ui/CDlgFilmLoopTSPage.h"
#include "source/display/ui/CDlgFilmLoopViewsPage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

CPshFilmLoop::CPshFilmLoop(QWidget *parent)
    : CPropertySheetJUVL("Film Loop Options", 0, parent),
      m_general(std::make_unique<CDlgFilmLoopGenPage>()),
      m_timeSteps(std::make_unique<CDlgFilmLoopTSPage>()),
      m_display(std::make_unique<CDlgFilmLoopDispPage>()),
      m_views(std::make_unique<CDlgFilmLoopViewsPage>()) {
    AddPage(m_general.get());
    AddPage(m_timeSteps.get());
    AddPage(m_display.get());
    AddPage(m_views.get());
}

CPshFilmLoop::~CPshFilmLoop() = default;

void CPshFilmLoop::setVisible(bool visible) {
    CPropertySheetJUVL::setVisible(visible);
    if (!visible)
        return;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool flmTakeWizardPages(zyl::CPropertyPageJUVL &page, std::initializer_list<int> templateIds) {
    zyl::CPropertySheetJUVL *sheet = page.GetSheet();
    for (const int templateId : templateIds) {
        zyl::CPropertyPageJUVL *shown = sheet ? sheet->FindPageByTemplate(templateId) : nullptr;
        if (shown && shown->IsInitialised() && !shown->UpdateData(true))
            return false;
    }
    return true;
}

bool flmRunWizard(QWidget *parent) {
    flmUseTemporaryFilmPath();
    CPshFilmLoop sheet(parent);
    sheet.SetWizardMode();
    const bool finished = sheet.DoModal() == zyl::CPropertySheetJUVL::ID_WIZFINISH;
    if (finished)
        flmFinishFilm();
    else
        flmFilmLoop().filmPending = false;
    return finished;
}

void flmInstallFilmLoopWizard() {
    flmRunWizardHook() = [] { return flmRunWizard(QApplication::activeWindow()); };
}
