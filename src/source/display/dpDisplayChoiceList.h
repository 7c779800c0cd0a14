#pragma once

#include "Shared1/graphics/displayattribute.h"

#include <cstdint>
#include <string>
#include <vector>

// The list behind the soil type, land use and drainage basin display
// dialogs: a copy of each item's display attribute with its label, and the
// entry the controls show. Only Commit writes the copies back.
class dpDisplayChoiceList {
  public:
    struct Entry {
        // Soil type or land use ID; the basin's position for basins.
        std::int32_t id = 0;
        std::string label;
        // The display flag, the colour and, in u.kind5.first, the pattern.
        zyl::displayattribute attribute;
    };

    // The soil types (land uses) in use, after refreshing the program-wide
    // map, labelled from the soil type (land use) table in ID order.
    static dpDisplayChoiceList SoilTypes();
    static dpDisplayChoiceList LandUses();
    // The basins of every hydrologic tree, tree by tree.
    static dpDisplayChoiceList DrainageBasins();

    const std::vector<Entry> &Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }
    // -1 while there is none.
    int Current() const { return m_current; }
    // Null while there is no current entry.
    const zyl::displayattribute *CurrentAttribute() const;

    // The current entry, if any, takes the controls' values: the colour with
    // 255 in its fourth byte, the pattern and the display flag.
    void StoreIntoCurrent(std::uint32_t colour, int pattern, bool display);
    void StoreDisplayIntoCurrent(bool display);
    // Makes the entry current; an index outside the list leaves none.
    void SetCurrent(int index);

    // Writes the copies back and marks what must be redrawn. Soil types and
    // land uses go to the entry of the same ID while there is still one;
    // basins to the basin at the same position of a fresh collection.
    void CommitSoilTypes() const;
    void CommitLandUses() const;
    void CommitDrainageBasins() const;

  private:
    std::vector<Entry> m_entries;
    int m_current = -1;
};
