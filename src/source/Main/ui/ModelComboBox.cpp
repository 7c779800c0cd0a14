#include "source/Main/ui/ModelComboBox.h"

#include "shared/mfc/RequestGraphicsRefresh.h"
#include "source/Main/CommandRouter.h"
#include "source/Main/FrameSenders.h"
#include "source/Main/frameModelLists.h"
#include "source/Main/frameModules.h"
#include "source/Main/frameSetModuleModel.h"
#include "source/Main/ui/MainYVDFrame.h"
#include "source/display/seClearAllSelections.h"

#include <QFont>

#include <algorithm>
#include <string>

CModelComboBox::CModelComboBox(QWidget *parent) : CComboBoxJUVL(parent) {
    setObjectName(QStringLiteral("ModelComboBox"));
    setEditable(false);
    setFixedWidth(100);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // The open list is about 200 pixels high.
    setMaxVisibleItems(std::max(1, 200 / (fontMetrics().height() + 4)));
    setToolTip(QStringLiteral("Model"));
    setStatusTip(QStringLiteral("Model"));
    setEnabled(false);
}

void CModelComboBox::frameFillModelCombo() {
    clear();
    m_empty = true;
    m_models.clear();
    const int module = frameModuleState();
    std::vector<std::string> names;
    frameListModuleModels(module, names, m_models);
    const auto found = std::find(m_models.begin(), m_models.end(), frameGetModuleModel(module));
    int position = found == m_models.end() ? -1 : static_cast<int>(found - m_models.begin());
    if (position == -1 && !m_models.empty()) {
        frameSetModuleModel(m_models.front());
        position = 0;
    }
    if (position >= 0) {
        m_empty = false;
        for (const std::string &name : names)
            AddString(name);
        SetCurSel(position);
    }
    setEnabled(!m_empty);
    m_selectedIndex = position;
    frameUpdateModelMenu();
}

void CModelComboBox::frameSelectModelIndex(int index) {
    // An index past the entries would leave nothing selected.
    if (index < 0 || index >= count())
        return;
    SetCurSel(index);
    frameOnModelComboChange();
}

void CModelComboBox::frameOnModelComboChange() {
    const int selection = GetCurSel();
    if (selection == m_selectedIndex || selection < 0)
        return;
    m_selectedIndex = selection;
    seClearAllSelections(false);
    frameSetModuleModel(m_models[static_cast<std::size_t>(selection)]);
    frameUpdateModelMenu();
    frameShowItemProperties(nullptr);
    RequestGraphicsRefresh();
}

void RegisterModelComboCommand(zyl::CommandRouter &router, CMainYVDFrame *frame) {
    const auto combo = [frame] { return frame ? frame->Bars().ModelCombo() : nullptr; };
    router
        .on(CModelComboBox::kCommand,
            [combo](int) {
                if (CModelComboBox *box = combo())
                    box->frameOnModelComboChange();
                return true;
            })
        .update([combo](int, zyl::CCmdUI &ui) {
            const CModelComboBox *box = combo();
            ui.Enable(box && box->HoldsModels());
        });
}
