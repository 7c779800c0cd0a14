#include "source/projectfiles/daOpenFileOrReport.h"

#include "shared/general/gen_messages.h"

daFilePtr daOpenFileOrReport(const std::string &a_path, bool a_reading) {
    daFilePtr file(std::fopen(a_path.c_str(), a_reading ? "r" : "w"), &std::fclose);
    if (!file) {
        std::string warning = "Error: Could not open the file ";
        warning += a_path;
        warning += " for ";
        warning += a_reading ? "reading. " : "writing. ";
        warning += "Check if the file exists and check the file permissions to make sure the "
                   "permissions are set correctly for this file. The locations of many default "
                   "files can be set using the Edit | Preferences command.";
        gnShowMessage(gnMessageWarning, warning, false);
    }
    return file;
}
