#include "shared/general/ui/gnChoiceDialogs.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "shared/general/ui/DlgComboBox.h"
#include "shared/general/ui/DlgRadioGroup.h"
#include "zylng/misc/TestSwitches.h"

bool gnAskRadioChoiceImpl(const char *title, const char *option1, const char *option2, int *choice,
                          const char *question, int hideCancel) {
    if (zyl::IsUnattended())
        return true;
    zyl::CDlgRadioGroup dialog(title, option1, option2, choice, question, hideCancel);
    if (dialog.DoModal() != zyl::mfc::IDOK)
        return false;
    if (choice)
        *choice = dialog.m_choice;
    return true;
}

bool gnAskRadioChoice(const char *title, const char *option1, const char *option2, int *choice,
                      const char *question, int hideCancel) {
    return gnAskRadioChoiceImpl(title, option1, option2, choice, question, hideCancel);
}

bool gnChooseFromListImpl(const char *title, const char *prompt,
                          const std::vector<std::string> &items, int *index) {
    zyl::CDlgComboBox dialog(nullptr);
    dialog.m_title = title ? title : "";
    dialog.m_prompt = prompt ? prompt : "";
    dialog.m_selection = index ? *index : 0;
    dialog.m_items = items;
    if (dialog.DoModal() != zyl::mfc::IDOK)
        return false;
    if (index)
        *index = dialog.m_selection;
    return true;
}

bool gnChooseFromList(const char *title, const char *prompt, const std::vector<std::string> &items,
                      int *index) {
    return gnChooseFromListImpl(title, prompt, items, index);
}

bool gnChooseFromObjectList(const char *title, const char *prompt,
                            const std::vector<CString> &items, int *index) {
    std::vector<std::string> texts;
    for (const CString &item : items)
        texts.push_back(item.ToStdString());
    return gnChooseFromListImpl(title, prompt, texts, index);
}
