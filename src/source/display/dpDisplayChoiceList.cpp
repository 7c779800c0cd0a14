#include "source/display/dpDisplayChoiceList.h"

#include "Shared1/util/StringPrintf.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/LsLandTables.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/dpSoilLandMaps.h"

namespace {

std::string SoilTypeChoiceLabel(std::int32_t id) {
    static const char *const groupFormats[] = {
        "Soil ID %d: SCS Type A, %s", "Soil ID %d: SCS Type B, %s", "Soil ID %d: SCS Type C, %s",
        "Soil ID %d: SCS Type D, %s"};
    std::string label;
    const std::shared_ptr<LsSoilType> soil = LsGetSoilById(id);
    if (!soil) {
        StringPrintf(label, "Soil ID %d", PrintfArg(int(id)));
        return label;
    }
    const bool knownGroup = soil->group >= 0 && soil->group < 4;
    StringPrintf(label, knownGroup ? groupFormats[soil->group] : "Soil ID %d: %s",
                 PrintfArg(soil->id), PrintfArg(&soil->name));
    return label;
}

std::string LandUseChoiceLabel(std::int32_t id) {
    std::string label;
    if (const std::shared_ptr<LsLandUse> land = LsGetLandById(id))
        StringPrintf(label, "Landuse ID %d: %s", PrintfArg(land->id), PrintfArg(&land->name));
    else
        StringPrintf(label, "Landuse ID %d", PrintfArg(int(id)));
    return label;
}

// The copy goes to the program-wide entry of the same ID, when there still is one.
void CommitChoicesToIdMap(const std::vector<dpDisplayChoiceList::Entry> &entries,
                          std::map<std::int32_t, zyl::displayattribute> &map, bool withPattern) {
    for (const dpDisplayChoiceList::Entry &entry : entries) {
        const auto found = map.find(entry.id);
        if (found == map.end())
            continue;
        found->second.color = entry.attribute.color;
        found->second.on = entry.attribute.on;
        if (withPattern)
            found->second.u.kind5.first = entry.attribute.u.kind5.first;
    }
}

} // namespace

dpDisplayChoiceList dpDisplayChoiceList::SoilTypes() {
    dpCollectSoilTypeIds();
    dpDisplayChoiceList list;
    for (const auto &[id, attribute] : dpSoilTypeMap())
        list.m_entries.push_back({id, SoilTypeChoiceLabel(id), attribute});
    return list;
}

dpDisplayChoiceList dpDisplayChoiceList::LandUses() {
    dpCollectLandUseIds();
    dpDisplayChoiceList list;
    for (const auto &[id, attribute] : dpLandUseMap())
        list.m_entries.push_back({id, LandUseChoiceLabel(id), attribute});
    return list;
}

dpDisplayChoiceList dpDisplayChoiceList::DrainageBasins() {
    std::vector<DrainageUnit *> basins;
    tiCollectAllTreeBasins(basins);
    dpDisplayChoiceList list;
    for (const DrainageUnit *basin : basins) {
        Entry entry;
        entry.id = std::int32_t(list.m_entries.size());
        entry.label = "Basin " + basin->name;
        entry.attribute.type = zyl::FILL_ATT;
        tiGetBasinColor(*basin, entry.attribute.color);
        entry.attribute.u.kind5.first = tiGetBasinPattern(*basin);
        list.m_entries.push_back(std::move(entry));
    }
    list.m_current = 0;
    return list;
}

const zyl::displayattribute *dpDisplayChoiceList::CurrentAttribute() const {
    if (m_current < 0 || m_current >= int(m_entries.size()))
        return nullptr;
    return &m_entries[m_current].attribute;
}

void dpDisplayChoiceList::StoreIntoCurrent(std::uint32_t colour, int pattern, bool display) {
    if (!CurrentAttribute())
        return;
    zyl::displayattribute &attribute = m_entries[m_current].attribute;
    attribute.color = zyl::Color4::FromColorRef(colour);
    attribute.color.f = 255;
    attribute.u.kind5.first = pattern;
    attribute.on = display;
}

void dpDisplayChoiceList::StoreDisplayIntoCurrent(bool display) {
    if (CurrentAttribute())
        m_entries[m_current].attribute.on = display;
}

void dpDisplayChoiceList::SetCurrent(int index) {
    m_current = index >= 0 && index < int(m_entries.size()) ? index : -1;
}

void dpDisplayChoiceList::CommitSoilTypes() const {
    CommitChoicesToIdMap(m_entries, dpSoilTypeMap(), true);
    for (const int flag : {97, 2, 90, 95})
        dpSetDisplayFlag(flag, true);
}

void dpDisplayChoiceList::CommitLandUses() const {
    CommitChoicesToIdMap(m_entries, dpLandUseMap(), false);
    dpSetDisplayFlag(0, true);
}

void dpDisplayChoiceList::CommitDrainageBasins() const {
    if (m_entries.empty())
        return;
    std::vector<DrainageUnit *> basins;
    tiCollectAllTreeBasins(basins);
    for (std::size_t i = 0; i < basins.size() && i < m_entries.size(); ++i) {
        tiSetBasinColor(*basins[i], m_entries[i].attribute.color);
        tiSetBasinPattern(*basins[i], m_entries[i].attribute.u.kind5.first);
    }
    for (const int flag : {97, 96, 95})
        dpSetDisplayFlag(flag, true);
}
