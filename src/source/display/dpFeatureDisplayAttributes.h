#pragma once

#include "Shared1/graphics/displayattribute.h"

// The display attributes of coverage features, named after their settings
// keys; they start with the values a settings file without the keys gives.
extern zyl::displayattribute g_featurepointatt;
extern zyl::displayattribute g_featurearcpointatt;
extern zyl::displayattribute g_conveyanceatt;
extern zyl::displayattribute g_featureterminusatt;
extern zyl::displayattribute g_routeptatt;
extern zyl::displayattribute g_linkbreaksatt;
extern zyl::displayattribute g_weirsatt;
extern zyl::displayattribute g_inletsatt;
extern zyl::displayattribute g_trapedgesatt;
extern zyl::displayattribute g_breakpointedgesatt;
extern zyl::displayattribute g_gridelevatt;
extern zyl::displayattribute g_gwelevatt;
extern zyl::displayattribute g_genericpolyatt;
extern zyl::displayattribute g_boundaryfeatureatt;
extern zyl::displayattribute g_lakepolyatt;
extern zyl::displayattribute g_genericarcatt;
extern zyl::displayattribute g_streamfeatureatt;
extern zyl::displayattribute g_adverseatt;
extern zyl::displayattribute g_lakefeaturearcatt;
extern zyl::displayattribute g_drainagepipefeatureatt;
extern zyl::displayattribute g_GsshaPipeAtt;
extern zyl::displayattribute g_ridgefeatureatt;
extern zyl::displayattribute g_thiessenpolygonsatt;
extern zyl::displayattribute g_kv4Culvert;
extern zyl::displayattribute g_kv4Roadway;
extern zyl::displayattribute g_kv4Tailwater;
extern zyl::displayattribute g_kv4UpstreamChannel;
extern zyl::displayattribute g_featurepointidatt;
extern zyl::displayattribute g_SuperJuncNumAtt;
extern zyl::displayattribute g_featurepolyidatt;
extern zyl::displayattribute g_featurearcidatt;
extern zyl::displayattribute g_linknumbersatt;
extern zyl::displayattribute g_SuperLinkNumAtt;
extern zyl::displayattribute g_stormgageatt;
extern zyl::displayattribute g_temporalgageatt;
extern zyl::displayattribute g_xsIdsAtt;

// Whether feature polygons are filled, and which drawing objects are drawn.
extern bool g_fillfeaturepolygons;
extern bool g_displaymaptext;
extern bool g_displaymapline;
extern bool g_displaymaprect;
extern bool g_displaymapoval;
// The soil group and land use legends are drawn (section "Multi-Use Disp
// Opts"; off at start).
extern bool g_soilgrouplegend;
extern bool g_landuselegend;
