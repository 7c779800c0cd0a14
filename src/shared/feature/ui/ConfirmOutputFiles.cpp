#include "shared/feature/ui/ConfirmOutputFiles.h"

#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/feature/GeneralFileUtilities.h"

int gnConfirmOutputFiles(const char *title, std::vector<std::string> &paths, const char *filter,
                         const std::vector<std::string> &endings, unsigned selection) {
    for (;;) {
        std::string folder, name;
        if (!zyl_filesystem::SelectFileToSave(title, folder, name, filter, nullptr, false))
            return 0;
        gnOutputFiles outputs = gnOutputFilesFor(folder, name, endings, selection);
        bool yes = false;
        zyl::mfc::AskYesNo(1, outputs.question.c_str(), yes);
        if (yes) {
            paths = std::move(outputs.paths);
            return 1;
        }
    }
}
