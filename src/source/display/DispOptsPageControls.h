#pragma once

#include <initializer_list>
#include <map>

// What the rules of a display options page read and change, by control id:
// the check boxes' states and which controls are enabled or shown. A page
// copies its check boxes in, runs a rule and shows what the rule set; the
// rules themselves need no window.
struct DispOptsPageControls {
    std::map<int, bool> checked;
    std::map<int, bool> enabled;
    std::map<int, bool> visible;

    // False for a check box the page did not copy in.
    bool IsChecked(int id) const;
    void SetChecked(std::initializer_list<int> ids, bool on);
    void Enable(std::initializer_list<int> ids, bool on);
    void Show(std::initializer_list<int> ids, bool on);
};
