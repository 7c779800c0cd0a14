#include "source/display/flmShellOpen.h"

#include "Shared1/sys_utils/ProcessRunner.h"
#include "source/display/dpPlayAviFile.h"

bool flmShellOpen(const std::string &path) {
    // A slot of its own, so the AVI player's slot keeps its child.
    static zyl::sys_utils::ProcessSlot openerSlot;
    return dpStartFileOpener(flmShellOpenProgram(), path, &openerSlot);
}

std::string &flmShellOpenProgram() {
    static std::string program = "xdg-open";
    return program;
}
