#include "Shared1/mfc/controls/OpenGLLibraryChoice.h"

#include "Shared1/logging/DebugLog.h"
#include "platform/ui/CompatibilityGlFormat.h"
#include "shared/mfc/AppServices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRadioButton>
#include <QVBoxLayout>

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <unistd.h>

std::vector<std::string> MissingOpenGLFeatures(const std::string &extensions) {
    static const char *const required[] = {"GL_ARB_multitexture", "GL_ARB_window_pos",
                                           "GL_ARB_vertex_shader", "GL_EXT_framebuffer_object",
                                           "GL_ARB_point_sprite"};
    std::istringstream words(extensions);
    std::vector<std::string> present{std::istream_iterator<std::string>(words), {}};
    std::vector<std::string> missing;
    for (const char *feature : required)
        if (std::find(present.begin(), present.end(), feature) == present.end())
            missing.emplace_back(feature);
    return missing;
}

bool QueryOpenGLExtensions(std::string &extensions) {
    QOffscreenSurface surface;
    surface.setFormat(platform::CompatibilityGlFormat());
    surface.create();
    QOpenGLContext context;
    context.setFormat(platform::CompatibilityGlFormat());
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const auto *text = context.functions()->glGetString(GL_EXTENSIONS);
    extensions = text ? reinterpret_cast<const char *>(text) : "";
    context.doneCurrent();
    return true;
}

bool ChooseOpenGLLibrary(int &mode, const std::string &extensions, bool queried,
                         const OpenGLChoiceQuestion &ask) {
    if (zyl::DebugSwitchIsOn("zyl_mesa"))
        return false;
    if (mode == 2)
        return true;
    if (mode != 0 && mode != 1)
        return false;
    if (queried && MissingOpenGLFeatures(extensions).empty())
        return true;
    if (mode == 1 || !ask)
        return false;
    const OpenGLChoiceAnswer answer = ask();
    if (!answer.askAgain || answer.choice == 1)
        mode = answer.choice;
    return answer.choice == 2;
}

OpenGLChoiceAnswer AskOpenGLChoice() {
    QDialog dialog;
    dialog.setWindowTitle("OpenGL Rendering Version");
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(
        "The system graphics library does not support all features of this application."));
    const struct {
        const char *label;
        const char *explanation;
    } options[] = {{"Autoselect", "Switch to software library automatically if system library does "
                                  "not support all fuctionality."},
                   {"System", "Use the system graphics library anyway. (may lack features)"},
                   {"Software", "Use the full-featured software library. (may be slower)"}};
    auto *group = new QButtonGroup(&dialog);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(options[i].label);
        group->addButton(button, i + 1);
        layout->addWidget(button);
        layout->addWidget(new QLabel(options[i].explanation));
    }
    group->button(1)->setChecked(true);
    auto *doNotAsk = new QCheckBox("Do not ask again");
    layout->addWidget(doNotAsk);
    layout->addWidget(new QLabel("This choice can be changed in preferences."));
    // Autoselect is remembered anyway, so the check box means nothing then.
    const auto enableCheck = [group, doNotAsk] { doNotAsk->setEnabled(group->checkedId() != 1); };
    QObject::connect(group, &QButtonGroup::idClicked, &dialog, enableCheck);
    enableCheck();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog.exec();
    return {group->checkedId(), !(doNotAsk->isEnabled() && doNotAsk->isChecked())};
}

bool UsingSoftwareOpenGL() {
    const char *value = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return value && std::strcmp(value, "0") != 0 && *value;
}

void RestartWithSoftwareOpenGL() {
    if (UsingSoftwareOpenGL() || appGetArgumentCount() == 0)
        return;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    std::vector<std::string> arguments;
    for (int i = 0; i < appGetArgumentCount(); ++i)
        arguments.push_back(appGetArgument(i));
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(arguments.front().c_str(), argv.data());
}
