#pragma once
// The program-wide TIN and TIN drainage display values the records and pages
// change, put back as they were when a test ends.
#include "shared/contours/cnContourOptions.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "support/SavedDisplayAttributes.h"

namespace yvd_test {

class SavedTinDisplayOptions {
  public:
    ~SavedTinDisplayOptions() {
        *g_elevationsatt.m_font = m_elevationFont;
        cnGetGeneralContourOptions()->display = m_contoursShown;
    }

  private:
    SavedDisplayAttributes m_attributes{&g_soilgroupatt,
                                        &g_landuseatt,
                                        &g_unlockverticesatt,
                                        &g_lockverticesatt,
                                        &g_pitsatt,
                                        &g_splitflowatt,
                                        &g_trianglesatt,
                                        &g_boundariesatt,
                                        &g_circumcirclesatt,
                                        &g_flatridgeedgesatt,
                                        &g_ridgeedgesatt,
                                        &g_channeledgesatt,
                                        &g_flatchanneledgesatt,
                                        &g_tinvectorsatt,
                                        &g_flattrianglesatt,
                                        &g_tintexturemap,
                                        &g_elevationsatt,
                                        &g_tinvertexnumberdisplayatt,
                                        &g_tintrianglenumberdisplayatt};
    zyl::Font m_elevationFont = *g_elevationsatt.m_font;
    bool m_contoursShown = cnGetGeneralContourOptions()->display;
};

class SavedTinDrainDisplayOptions {
  public:
    ~SavedTinDrainDisplayOptions() {
        g_numflowtris = m_flowTriangles;
        g_displaytinbasinpatterns = m_tinPatterns;
        g_displaydembasinpatterns = m_demPatterns;
    }

  private:
    SavedDisplayAttributes m_attributes{
        &g_terminiatt,     &g_channelnetworkatt,    &g_drainageunitsatt,
        &g_termininameatt, &g_filldrainageunitsatt, &g_pipeatt,
        &g_downoveratt,    &g_downchannelatt,       &g_upoveratt,
        &g_upchannelatt};
    int m_flowTriangles = g_numflowtris;
    bool m_tinPatterns = g_displaytinbasinpatterns;
    bool m_demPatterns = g_displaydembasinpatterns;
};

} // namespace yvd_test
