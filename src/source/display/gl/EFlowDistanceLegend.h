#pragma once

#include "source/display/ELegend.h"

#include <memory>

// The colour bar of the basins' flow distances along the current contour
// record's colours, from 0 to the largest flow distance in equal bands.
class EFlowDistanceLegend : public EGeneralLegend {
  public:
    EFlowDistanceLegend();
    // A window smaller than the bar and a bar too short for its bands are
    // told; no flow distance draws nothing.
    void Draw() override;

    // Boxes outlined in the reserved colour; the drawing turns the outline
    // off for thin bands and to colour 0 when the first band is near colour 1.
    bool outline = true;
    int outlineColor = 1;
};

// The one flow distance legend, made on first use.
std::shared_ptr<EFlowDistanceLegend> dpGetFlowDistanceLegend();
