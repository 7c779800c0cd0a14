#include "shared/general/ui/gnOpenInTextEditor.h"

#include "Shared1/feedback/BusySignal.h"
#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "Shared1/settings/Profile.h"
#include "shared/general/TextEditorPrograms.h"
#include "shared/general/ui/DialogChooseTextEditor.h"

namespace {

constexpr const char *kSection = "Generals";

// Takes the busy feedback down while the user chooses and puts it back to
// its old depth on every way out.
class BusyFeedbackDown {
  public:
    BusyFeedbackDown() : m_depth(zyl::feedback::BusyScope::Count) {
        if (m_depth > 0) {
            zyl::feedback::BusyScope::Count = 0;
            const zyl::feedback::BusyScope lowered(true, false, zyl::feedback::GetBusySignal());
        }
    }
    ~BusyFeedbackDown() {
        for (int i = 0; i < m_depth; ++i)
            const zyl::feedback::BusyScope raised(false, true, zyl::feedback::GetBusySignal());
    }

  private:
    int m_depth;
};

} // namespace

bool gnOpenFileInEditor(const std::string &path, bool &ask) {
    const BusyFeedbackDown busyDown;
    std::string file = path;
    if (file.empty()) {
        std::string folder, name;
        int index = 0;
        if (zyl_filesystem::SelectFileToOpen("", folder, name, "All Files (*.*)|*.*||", &index,
                                             false, zyl_filesystem::FileDialogBufferLength()) != 1)
            return false;
        file = folder + name;
    }
    std::string editor = zyl::settings::GetProfileString(kSection, "DefEd", "");
    if (ask || editor.empty()) {
        zyl::CDialogChooseTextEditor dialog(file, editor);
        dialog.m_neverAsk = ask ? 0 : 1;
        if (dialog.DoModal() != zyl::mfc::IDOK)
            return false;
        editor = dialog.m_editor;
        ask = dialog.m_neverAsk == 0;
        zyl::settings::WriteProfileString(kSection, "DefEd", editor);
    }
    if (!StartProgramWithFile(editor, file)) {
        zyl::mfc::ShowMessage(3, "The text editor could not be started: " + editor);
        return false;
    }
    return true;
}

bool gnOpenInTextEditor(const std::string &path) {
    bool ask = zyl::settings::GetProfileInt(kSection, "AskEd", 1) != 0;
    const bool started = gnOpenFileInEditor(path, ask);
    zyl::settings::WriteProfileInt(kSection, "AskEd", ask ? 1 : 0);
    return started;
}
