#pragma once
// The program-wide TIN, TIN drainage, DEM and drainage display values the
// records and pages change, put back as they were when a test ends.
#include "shared/contours/cnContourOptions.h"
#include "source/display/dpBasinLabelAttributes.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "source/terrain/dem/DemImportState.h"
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

class SavedDemDisplayOptions {
  public:
    ~SavedDemDisplayOptions() {
        dmDisplayStep() = m_step;
        g_demminaccumdisplay = m_minimum;
        g_displaydembasinpatterns = m_patterns;
        g_demcolorfillbasinsatt = m_fill;
        g_demfillbasinboundaryonlyatt = m_boundaryOnly;
        g_displaydemrainfallgrids = m_rainfall;
        g_displaydemlandusegrids = m_landUse;
        g_displaydemsoiltypegrids = m_soilType;
        cnGetGlobalContourOptions()->display = m_contours;
    }

  private:
    SavedDisplayAttributes m_attributes{
        &g_dempointatt,         &g_demstreamatt,           &g_demwatershedatt,
        &g_demflowdirectionatt, &g_demflowaccumulationatt, &g_demflatcellatt,
        &g_demnodatacellatt,    &g_demdepressioncellatt};
    std::int32_t m_step = dmDisplayStep();
    double m_minimum = g_demminaccumdisplay;
    bool m_patterns = g_displaydembasinpatterns;
    bool m_fill = g_demcolorfillbasinsatt;
    bool m_boundaryOnly = g_demfillbasinboundaryonlyatt;
    bool m_rainfall = g_displaydemrainfallgrids;
    bool m_landUse = g_displaydemlandusegrids;
    bool m_soilType = g_displaydemsoiltypegrids;
    bool m_contours = cnGetGlobalContourOptions()->display;
};

class SavedDrainageDisplayOptions {
  public:
    ~SavedDrainageDisplayOptions() {
        g_displayflowpatterns = m_flowPatterns;
        g_showbasinrunoffcoefficients = m_runoff;
        *g_basinattributeatt.m_font = m_textFont;
    }

  private:
    SavedDisplayAttributes m_attributes{&g_basinidsatt,
                                        &g_basinnameatt,
                                        &g_cnatt,
                                        &g_averageprecipatt,
                                        &g_showunitsatt,
                                        &g_basinareasatt,
                                        &g_basinslopesatt,
                                        &g_overlanddistancesatt,
                                        &g_basinaspectatt,
                                        &g_basinlengthsatt,
                                        &g_basinperimtersatt,
                                        &g_basinshapesatt,
                                        &g_basinsinuosityatt,
                                        &g_basinelevationatt,
                                        &g_maxflowdistanceatt,
                                        &g_maxflowslopeatt,
                                        &g_maxstreamlengthatt,
                                        &g_maxstreamslopeatt,
                                        &g_centroidtomfdistanceatt,
                                        &g_centroidslopemfdsdatt,
                                        &g_centroidmfdstreamdistanceatt,
                                        &g_streamlengthsatt,
                                        &g_streamslopesatt,
                                        &g_flowdistanceatt,
                                        &g_colorfillbasinatt,
                                        &g_basincentroidatt,
                                        &g_basinattributeatt};
    bool m_flowPatterns = g_displayflowpatterns;
    bool m_runoff = g_showbasinrunoffcoefficients;
    zyl::Font m_textFont = *g_basinattributeatt.m_font;
};

} // namespace yvd_test
