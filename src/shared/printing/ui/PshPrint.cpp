#include "shared/printing/ui/PshPrint.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlBits.h"
#include "shared/printing/ui/DlgPrintSetup1.h"
#include "shared/printing/ui/DlgPrintSetup2.h"
#include "shared/printing/ui/DlgPrintSetup3.h"
#include "shared/printing/ui/PrintSettings.h"

#include <GL/gl.h>

namespace zyl::zyl_printing {

namespace {

// The settings as Cancel restores them: with the view box of the current
// view and before the printer is read again.
PrintSettings SettingsAtSheetStart() {
    RefreshPrintViewBox();
    return GetPrintSettings();
}

} // namespace

CPshPrint::CPshPrint(const std::string &caption, int flags, QWidget *parent)
    : CPropertySheetJUVL(caption, 2, parent), m_picture(std::make_unique<zyl::opengl::GlBits>()) {
    if (zyl::opengl::Device *device = grGetCurrentDevice(); device && device->HasContext())
        device->ReadViewport(GL_BACK, *m_picture);
    m_margins = std::make_unique<CDlgPrintSetup1>(m_picture.get(), SettingsAtSheetStart());
    m_paper = std::make_unique<CDlgPrintSetup2>(m_picture.get());
    m_options = std::make_unique<CDlgPrintSetup3>(m_picture.get());
    AddPage(m_margins.get());
    AddPage(m_paper.get());
    AddPage(m_options.get());
    UpdateFromPrinter(flags);
}

CPshPrint::~CPshPrint() = default;

} // namespace zyl::zyl_printing
