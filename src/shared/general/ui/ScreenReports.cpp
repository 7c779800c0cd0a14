#include "shared/general/ui/ScreenReports.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/mfc/controls/MoveControl.h"
#include "shared/general/gen_messages.h"
#include "shared/general/ui/DlgShowText.h"
#include "shared/general/ui/gnValuePrompts.h"

namespace zyl {

void InstallScreenReports() {
    gnMessageHooks &hooks = gnGetMessageHooks();
    hooks.beep = [] { mfc::Beep(); };
    hooks.showMessage = [](int kind, const std::string &text) { mfc::ShowMessage(kind, text); };
    hooks.askOkCancel = [](const std::string &question, bool defaultAnswer) {
        bool answer = defaultAnswer;
        return mfc::AskOkCancel(gnMessageQuestion, question.c_str(), answer);
    };
    hooks.askYesNoCancel = [](const std::string &question) {
        return mfc::AskYesNoCancel(gnMessageQuestion, question.c_str());
    };
    hooks.askSaveFile = [](const std::string &title, const std::string &filter, std::string &path) {
        std::string folder;
        std::string name = path;
        if (!zyl_filesystem::SelectFileToSave(title.c_str(), folder, name, filter.c_str(), nullptr,
                                              true))
            return false;
        path = folder + name;
        return true;
    };
    hooks.askYesNo = [](const std::string &question, bool defaultAnswer) {
        bool answer = defaultAnswer;
        return mfc::AskYesNo(gnMessageQuestion, question.c_str(), answer);
    };
    hooks.showText = [](const std::string &text, const std::string &caption,
                        const std::string &heading) {
        CDlgShowText dialog(text.c_str(), caption.c_str(), heading.c_str());
        dialog.DoModal();
    };
    hooks.askText = [](const std::string &title, const std::string &prompt, std::string &text) {
        bool cancelled = true;
        gnAskMeText(title.c_str(), prompt.c_str(), text, &cancelled);
        return !cancelled;
    };
    hooks.askNumber = [](const std::string &title, const std::string &prompt, double lower,
                         double upper, double &value) {
        return gnGetDoubleFromUser(&value, 6, lower, upper, prompt.c_str(), title.c_str());
    };
}

} // namespace zyl
