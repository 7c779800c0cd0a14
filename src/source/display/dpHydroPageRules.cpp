#include "source/display/dpHydroPageRules.h"

#include "source/display/EDispOptsHydro.h"

#include <cstddef>

namespace dpHydroPage {

void ShowRecordChecks(const EDispOptsHydro &record, DispOptsPageControls &controls) {
    controls.checked[kHydrographIcons] = record.m_displayhydroicons != 0;
    controls.checked[kSquareIcons] = record.m_square != 0;
    controls.checked[kLegend] = record.m_hydrolegend != 0;
    controls.checked[kLabels] = record.m_hydrolabels != 0;
    for (std::size_t i = 0; i < record.m_ratios.size(); ++i)
        controls.checked[kRatios[i]] = record.m_ratios[i] != 0;
}

void TakeRecordChecks(const DispOptsPageControls &controls, EDispOptsHydro &record) {
    record.m_displayhydroicons = controls.IsChecked(kHydrographIcons) ? 1 : 0;
    record.m_square = controls.IsChecked(kSquareIcons) ? 1 : 0;
    record.m_hydrolegend = controls.IsChecked(kLegend) ? 1 : 0;
    record.m_hydrolabels = controls.IsChecked(kLabels) ? 1 : 0;
    for (std::size_t i = 0; i < record.m_ratios.size(); ++i)
        record.m_ratios[i] = controls.IsChecked(kRatios[i]) ? 1 : 0;
}

void HydrographIconsRule(DispOptsPageControls &controls) {
    controls.Enable({kWidth, kHeight, kSquareIcons}, controls.IsChecked(kHydrographIcons));
}

void SquareIconsRule(DispOptsPageControls &controls) {
    controls.Show({kHeightLabel, kHeight}, !controls.IsChecked(kSquareIcons));
}

void SetAllChecks(DispOptsPageControls &controls, bool on) {
    controls.SetChecked({kOutlets, kReservoirs, kBasins, kDiversions, kSink, kSource,
                         kHydrographIcons, kSquareIcons, kLegend, kLabels, kNodeNames,
                         kBasinConnections, kOutletConnections, kDiversionConnections},
                        on);
    for (int id : kRatios)
        controls.checked[id] = on;
    HydrographIconsRule(controls);
    SquareIconsRule(controls);
}

int IconHeight(bool square, int width, int height) { return square ? width : height; }

} // namespace dpHydroPage
