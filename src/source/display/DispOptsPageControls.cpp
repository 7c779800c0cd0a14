#include "source/display/DispOptsPageControls.h"

bool DispOptsPageControls::IsChecked(int id) const {
    const auto found = checked.find(id);
    return found != checked.end() && found->second;
}

void DispOptsPageControls::SetChecked(std::initializer_list<int> ids, bool on) {
    for (int id : ids)
        checked[id] = on;
}

void DispOptsPageControls::Enable(std::initializer_list<int> ids, bool on) {
    for (int id : ids)
        enabled[id] = on;
}

void DispOptsPageControls::Show(std::initializer_list<int> ids, bool on) {
    for (int id : ids)
        visible[id] = on;
}
