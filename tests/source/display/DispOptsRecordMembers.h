#pragma once
// The attributes of each display-option record with their keys, in the
// order of the file.
#include "source/display/EDispOptsDEM.h"
#include "source/display/EDispOptsDrainage.h"
#include "source/display/EDispOptsTIN.h"
#include "source/display/EDispOptsTINDrain.h"

#include <string>
#include <utility>
#include <vector>

namespace yvd_test {

inline std::vector<std::pair<std::string, EDispAtt *>> TinStoredAttributes(EDispOptsTIN &record) {
    return {{"m_unlockedvertatt", &record.m_unlockedvertatt},
            {"m_lockedvertatt", &record.m_lockedvertatt},
            {"m_pitsatt", &record.m_pitsatt},
            {"m_splitflow", &record.m_splitflow},
            {"m_trianglesatt", &record.m_trianglesatt},
            {"m_boundariesatt", &record.m_boundariesatt},
            {"m_circumcirclesatt", &record.m_circumcirclesatt},
            {"m_tinvectorsatt", &record.m_tinvectorsatt},
            {"m_flattrianglesatt", &record.m_flattrianglesatt},
            {"m_flatridgeedgesatt", &record.m_flatridgeedgesatt},
            {"m_ridgesatt", &record.m_ridgesatt},
            {"m_channeledgesatt", &record.m_channeledgesatt},
            {"m_flatchanneledgesatt", &record.m_flatchanneledgesatt},
            {"m_texturemap", &record.m_texturemap},
            {"m_elevationsatt", &record.m_elevationsatt},
            {"m_tinvertexnumbersatt", &record.m_tinvertexnumbersatt},
            {"m_tintrianglenumberdisplayatt", &record.m_tintrianglenumberdisplayatt}};
}

inline std::vector<std::pair<std::string, EDispAtt *>>
TinDrainAttributes(EDispOptsTINDrain &record) {
    return {{"m_terminiatt", &record.m_terminiatt},
            {"m_channelnetworkatt", &record.m_channelnetworkatt},
            {"m_drainageunitsatt", &record.m_drainageunitsatt},
            {"m_termininameatt", &record.m_termininameatt},
            {"m_filldrainageunitsatt", &record.m_filldrainageunitsatt},
            {"m_displaydembasinpatterns", &record.m_displaydembasinpatterns},
            {"m_pipeatt", &record.m_pipeatt},
            {"m_downoveratt", &record.m_downoveratt},
            {"m_downchannelatt", &record.m_downchannelatt},
            {"m_upoveratt", &record.m_upoveratt},
            {"m_upchannelatt", &record.m_upchannelatt}};
}

inline std::vector<std::pair<std::string, EDispAtt *>> DemAttributes(EDispOptsDEM &record) {
    return {{"m_dempointatt", &record.m_dempointatt},
            {"m_demstreamatt", &record.m_demstreamatt},
            {"m_demwatershedatt", &record.m_demwatershedatt},
            {"m_demflowdirectionatt", &record.m_demflowdirectionatt},
            {"m_demflowaccumulationatt", &record.m_demflowaccumulationatt},
            {"m_demflatcellatt", &record.m_demflatcellatt},
            {"m_demnodatacellatt", &record.m_demnodatacellatt},
            {"m_demdepressioncellatt", &record.m_demdepressioncellatt}};
}

inline std::vector<std::pair<std::string, EDispAtt *>> DrainageAttributes(EDispOptsDrainage &r) {
    return {{"m_basinidsatt", &r.m_basinidsatt},
            {"m_basinnameatt", &r.m_basinnameatt},
            {"m_cnatt", &r.m_cnatt},
            {"m_showunitsatt", &r.m_showunitsatt},
            {"m_basinareasatt", &r.m_basinareasatt},
            {"m_basinslopesatt", &r.m_basinslopesatt},
            {"m_overlanddistancesatt", &r.m_overlanddistancesatt},
            {"m_basinaspectatt", &r.m_basinaspectatt},
            {"m_basinlengthsatt", &r.m_basinlengthsatt},
            {"m_basinperimtersatt", &r.m_basinperimtersatt},
            {"m_basinshapesatt", &r.m_basinshapesatt},
            {"m_basinsinuosityatt", &r.m_basinsinuosityatt},
            {"m_basinelevationatt", &r.m_basinelevationatt},
            {"m_maxflowdistanceatt", &r.m_maxflowdistanceatt},
            {"m_maxflowslopeatt", &r.m_maxflowslopeatt},
            {"m_maxstreamlengthatt", &r.m_maxstreamlengthatt},
            {"m_maxstreamslopeatt", &r.m_maxstreamslopeatt},
            {"m_centroidtomfdistanceatt", &r.m_centroidtomfdistanceatt},
            {"m_centroidslopemfdsdatt", &r.m_centroidslopemfdsdatt},
            {"m_centroidmfdstreamdistanceatt", &r.m_centroidmfdstreamdistanceatt},
            {"m_streamlengthsatt", &r.m_streamlengthsatt},
            {"m_streamslopesatt", &r.m_streamslopesatt},
            {"m_flowdistanceatt", &r.m_flowdistanceatt},
            {"m_colorfillbasinatt", &r.m_colorfillbasinatt},
            {"m_basincentroidatt", &r.m_basincentroidatt},
            {"m_basinattributeatt", &r.m_basinattributeatt}};
}

} // namespace yvd_test
