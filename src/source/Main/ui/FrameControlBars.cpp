#include "source/Main/ui/FrameControlBars.h"

#include "Shared1/mfc/controls/EditJUVL.h"
#include "Shared1/mfc/controls/ToolBarJUVL.h"
#include "source/Main/ui/ModelComboBox.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMainWindow>

#include <algorithm>

namespace {

constexpr const char *kModuleToolSets[] = {
    "TB_DYNTOOLS_DATA",  "TB_DYNTOOLS_DRAINAGE", "TB_DYNTOOLS_MAP", "TB_DYNTOOLS_HYDMOD",
    "TB_DYNTOOLS_RIVER", "TB_DYNTOOLS_GIS",      "TB_DYNTOOLS_2DG", "TB_DYNTOOLS_2DS"};

// Plain buttons are push buttons outside the bar's check group; the first
// button of a bar is never made plain.
void MakeButtonsPlain(zyl::CToolBarJUVL &bar, const std::vector<int> &commands) {
    for (int index = 1; index < bar.GetButtonCount(); ++index) {
        QAction *action = bar.GetButtonAction(index);
        if (!action || std::find(commands.begin(), commands.end(), bar.GetButtonCommand(index)) ==
                           commands.end())
            continue;
        if (QActionGroup *group = action->actionGroup())
            group->removeAction(action);
        action->setCheckable(false);
    }
}

QLineEdit *AddReadOnlyLabel(zyl::CToolBarJUVL &bar, const char *text) {
    auto *label = new QLineEdit(QString::fromLatin1(text), &bar);
    label->setReadOnly(true);
    label->setFixedWidth(100);
    bar.addWidget(label);
    return label;
}

} // namespace

zyl::CToolBarJUVL *FrameControlBars::CreateBar(Qt::ToolBarArea area, const char *resource,
                                               const char *title, bool group,
                                               const std::vector<int> &plainButtons, int toggle) {
    auto *bar = new zyl::CToolBarJUVL(m_frame);
    bar->setObjectName(QString::fromLatin1(resource));
    bar->setWindowTitle(QString::fromLatin1(title));
    if (!bar->CreateToolBar(m_frame, resource, title, 0, group, true, false, 0)) {
        delete bar;
        return nullptr;
    }
    MakeButtonsPlain(*bar, plainButtons);
    bar->EnableDocking(Qt::AllToolBarAreas);
    m_frame->addToolBar(area, bar);
    if (toggle != 0)
        m_toggles[toggle] = bar;
    QObject::connect(bar, &zyl::mfc::ResourceToolBar::CommandTriggered, m_frame,
                     [this](int command) { m_runCommand(command); });
    return bar;
}

void FrameControlBars::frameCreateControlBars(QMainWindow *frame,
                                              std::function<void(int command)> runCommand) {
    m_frame = frame;
    m_runCommand = std::move(runCommand);
    // The top row left to right, the left side top to bottom, then the bottom.
    if (zyl::CToolBarJUVL *macros =
            CreateBar(Qt::TopToolBarArea, "TB_MACROS", "Macros", false, {}, 40779)) {
        macros->addSeparator();
        m_modelCombo = new CModelComboBox(macros);
        macros->addWidget(m_modelCombo);
        QObject::connect(m_modelCombo, &QComboBox::activated, m_frame,
                         [this] { m_runCommand(CModelComboBox::kCommand); });
    }
    CreateBar(Qt::TopToolBarArea, "TB_MODULES", "Modules", true, {}, 40778);
    CreateBar(Qt::TopToolBarArea, "TB_GETDATATOOLS_MAP", "Get Data", true,
              {41329, 41652, 41653, 41485, 41489, 41486, 41487, 41647}, 56570);
    if (zyl::CToolBarJUVL *units =
            CreateBar(Qt::TopToolBarArea, "TB_UNITS", "Units", false, {}, 40794)) {
        units->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        units->GetButtonAction(0)->setText(units->GetButtonAction(0)->toolTip());
        units->addSeparator();
        m_unitsLabels[0] = AddReadOnlyLabel(*units, "XY Units: Feet");
        m_unitsLabels[1] = AddReadOnlyLabel(*units, "Z Units: Feet");
    }
    CreateBar(Qt::LeftToolBarArea, "TB_STATICTOOLS", "Static Tools", true, {40477, 41562}, 40795);
    m_dynamicTools =
        CreateBar(Qt::LeftToolBarArea, "TB_DYNTOOLS0", "Dynamic Tools", true, {}, 40796);
    CreateBar(Qt::BottomToolBarArea, "TB_DYNTOOLS_DRW", "Drawing Objects", true,
              {40758, 40759, 40760, 40761}, 40784);
    if (zyl::CToolBarJUVL *digitize =
            CreateBar(Qt::BottomToolBarArea, "TB_DIGITIZE", "Digitize", false, {}, 41232)) {
        digitize->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        QAction *mode = digitize->GetButtonAction(0);
        mode->setCheckable(true);
        mode->setText(mode->toolTip());
        digitize->addSeparator();
        m_digitizeElevation = new zyl::CEditJUVLFloat(digitize);
        m_digitizeElevation->setText(QStringLiteral("0.0"));
        m_digitizeElevation->setFixedWidth(100);
        digitize->addWidget(m_digitizeElevation);
        digitize->hide();
    }
    static constexpr const char *kModuleToolBarTitles[] = {
        "Terrain Data Tools", "Drainage Tools", "Map Tools",     "Hydrologic Modeling Tools",
        "River Tools",        "GIS Tools",      "2D Grid Tools", "2D Scatter Tools"};
    for (int module = 0; module < 8; ++module)
        if (zyl::CToolBarJUVL *bar =
                CreateBar(Qt::LeftToolBarArea, kModuleToolSets[module],
                          kModuleToolBarTitles[module], true, {}, 40797 + module))
            bar->hide();
    m_panes.CreatePanes(frame);
}

int FrameControlBars::frameShowModuleToolBar(int module) {
    if (!m_dynamicTools || module < 0 || module > 7)
        return 1;
    if (!m_dynamicTools->LoadToolBarResource(kModuleToolSets[module])) {
        m_dynamicTools->hide();
        return 1;
    }
    // A module switch shows the bar even when the user hid it.
    m_dynamicTools->show();
    return 0;
}

std::vector<int> FrameControlBars::BarToggles() const {
    std::vector<int> commands;
    for (const auto &toggle : m_toggles)
        commands.push_back(toggle.first);
    return commands;
}

zyl::CToolBarJUVL *FrameControlBars::Bar(int command) const {
    const auto found = m_toggles.find(command);
    return found == m_toggles.end() ? nullptr : found->second;
}

bool FrameControlBars::IsBarVisible(int command) const {
    if (m_panes.IsPaneToggle(command))
        return m_panes.IsPaneVisible(command);
    const zyl::CToolBarJUVL *bar = Bar(command);
    return bar && !bar->isHidden();
}

void FrameControlBars::ToggleBar(int command) {
    if (m_panes.IsPaneToggle(command))
        m_panes.TogglePane(command);
    else if (zyl::CToolBarJUVL *bar = Bar(command))
        bar->setVisible(bar->isHidden());
}
