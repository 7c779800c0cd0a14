#include "source/Hydrology/LsLandTables.h"

namespace {

template <typename Record>
std::shared_ptr<Record> LsFindInTable(const std::map<int, std::shared_ptr<Record>> &table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

} // namespace

std::map<int, std::shared_ptr<LsLandUse>> &LsLandTable() {
    static std::map<int, std::shared_ptr<LsLandUse>> table;
    return table;
}

std::map<int, std::shared_ptr<LsSoilType>> &LsSoilTable() {
    static std::map<int, std::shared_ptr<LsSoilType>> table;
    return table;
}

int LsLandTableCount() { return int(LsLandTable().size()); }
int LsSoilTableCount() { return int(LsSoilTable().size()); }

std::shared_ptr<LsLandUse> LsGetLandById(int id) { return LsFindInTable(LsLandTable(), id); }
std::shared_ptr<LsSoilType> LsGetSoilById(int id) { return LsFindInTable(LsSoilTable(), id); }
