#include "shared/datasets/Gages.h"

#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/util/StringPrintf.h"
#include "shared/general/gen_messages.h"
#include "shared/graphics/grReservedColors.h"

#include <algorithm>
#include <new>

void gagecurve::Widen(double value) {
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
}

GageState &gaGages() {
    static GageState state;
    return state;
}

void gaExchangeGageSettings(bool write) {
    GageSettings &settings = gaGages().settings;
    stGetBoolSetting("Gages", "Display Gages", settings.showGages, write, false);
    stGetBoolSetting("Gages", "Display Gage Vector", settings.showVectors, write, false);
    stGetBoolSetting("Gages", "Display Gage Name", settings.showNames, write, false);
    stGetIntSetting("Gages", "Gage Radius", settings.size, write, false);
    stGetIntSetting("Gages", "Gage Vector Length", settings.length, write, false);
}

gagerec *gaCreateGage() {
    GageState &state = gaGages();
    try {
        gagerec gage;
        const int number = state.number + 1;
        gage.location = Pt3d(2.0 * number, 2.0 * number, 0);
        StringPrintf(gage.name, "%s%d", PrintfArg("new gage"), PrintfArg(number));
        grGetReservedColor(3, gage.color);
        state.gages.push_front(std::move(gage));
        state.number = number;
        return &state.gages.front();
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("gaCreateGage");
        return nullptr;
    }
}

int gaGetGageCount() { return static_cast<int>(gaGages().gages.size()); }

int gaGetGageNumber() { return gaGages().number; }

void gaSetGageNumber(int number) { gaGages().number = number; }

int gaGetInterpolationMethod() { return gaGages().settings.interpolationMethod; }

void gaDeleteSelectedGages() {
    gaGages().gages.remove_if([](const gagerec &gage) { return gage.selected; });
}

void gaDeleteAllGages() {
    GageState &state = gaGages();
    state.gages.clear();
    state.groups.clear();
}

void gaiDeleteGageCurves(gagerec &gage) { gage.curves.clear(); }

gagecurve *gaiCreateGageCurve(gagerec &gage) {
    try {
        gage.curves.emplace_front();
        return &gage.curves.front();
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("gaiCreateGageCurve");
        return nullptr;
    }
}

namespace {

std::list<gagecurvegroup>::iterator FindGageCurveGroup(functionrec *dataset,
                                                       const std::string &name) {
    std::list<gagecurvegroup> &groups = gaGages().groups;
    return std::find_if(groups.begin(), groups.end(), [&](const gagecurvegroup &group) {
        return dataset ? group.dataset == dataset : group.name == name;
    });
}

} // namespace

gagecurvegroup *gaiCreateCurvegroup(functionrec *dataset, const std::string &name) {
    std::list<gagecurvegroup> &groups = gaGages().groups;
    const auto found = FindGageCurveGroup(dataset, name);
    if (found != groups.end())
        return &*found;
    try {
        groups.push_front(gagecurvegroup{name, dataset});
        return &groups.front();
    } catch (const std::bad_alloc &) {
        gnReportOutOfMemory("gaiCreateCurvegroup");
        return nullptr;
    }
}

void gaiDeleteCurvegroup(functionrec *dataset, const char *name) {
    GageState &state = gaGages();
    const auto found = FindGageCurveGroup(dataset, name ? name : "");
    if (found == state.groups.end())
        return;
    const gagecurvegroup *group = &*found;
    for (gagerec &gage : state.gages)
        gage.curves.remove_if([group](const gagecurve &curve) { return curve.group == group; });
    state.groups.erase(found);
}
