#pragma once

#include "zydf/ZfHid.h"

#include <cstdint>
#include <string>
#include <vector>

enum class EDisplayOrderMove { Up, Down, ToTop, ToBottom };

// What a move of the page's selected entry tells the user (message kind 0
// information or 3 error, no message for -1) and which entry it selects.
struct EDisplayOrderMoveResult {
    int messageKind = -1;
    std::string message;
    int selection = 0;
};

// A copy of the display order for the options page and for a project saved
// as a model data file (group "Display Order").
class EDispOptsDisplayOrder {
  public:
    // Copies the program-wide values.
    EDispOptsDisplayOrder();

    // Copies the values back into the program-wide ones.
    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // A missing group or property leaves the value; names without numbers
    // throw the model data file error.
    void Read(zf_hid_t parent);
    // Moves the selected entry's name and number together; a selection of
    // -1 is none.
    EDisplayOrderMoveResult MoveEntry(EDisplayOrderMove move, int selected);

    bool m_usedisporder = true;
    std::vector<std::int32_t> m_displayorder;
    std::vector<std::string> m_disporderlst;

  private:
    void ReadOpenGroup(zf_hid_t group);
};
