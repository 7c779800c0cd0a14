#pragma once

#include <string>
#include <vector>

// Which kinds of data exist, as far as the Display Options dialog's page list
// cares.
struct DispOptsDataPresence {
    bool activeTin = false;
    bool activeDem = false;
    bool drainageData = false;
    bool riverSchematic = false;
    bool grid2D = false;
    bool scatterSet = false;
    bool gisData = false;
};

// One entry of the page list: its text is also the key of its page area.
struct DispOptsPageEntry {
    std::string text;
    int icon = 0;
    int pageAreaId = 0;
};

struct DispOptsPageList {
    std::vector<DispOptsPageEntry> entries;
    // Index into entries, -1 when nothing is selected.
    int selected = -1;
    // The TIN area shows its drainage page in front instead of the TIN page.
    bool tinDrainageInFront = false;
};

// The page list for the data that exist: with existingDataOnly the entries
// of missing data are left out. The start module (0 to 7) selects the entry
// of its data; of several that qualify the last listed wins.
DispOptsPageList dpListDisplayOptionsPages(const DispOptsDataPresence &presence,
                                           bool existingDataOnly, int startModule);

// The page area of an entry text; 0 for a text the table does not hold.
int dpDisplayOptionsPageArea(const std::string &entryText);

// Asks the program's data which kinds exist.
DispOptsDataPresence dpGetDisplayOptionsDataPresence();

// Backs "Show option pages for existing data only": true at start, kept until
// the program ends.
bool &dpShowExistingDataPagesOnly();
