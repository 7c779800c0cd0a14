#include "source/display/dpFeatureDisplayAttributes.h"

#include "source/display/dpDisplayAttributes.h"

namespace {

// Numbers as dpInitDisplayAttribute takes them: a point's radius second, a
// line's style and width, a symbol's number and size.
zyl::displayattribute FeatureAttribute(bool on, int type, std::uint8_t red, std::uint8_t green,
                                       std::uint8_t blue, int a = 0, int b = 0) {
    zyl::displayattribute attribute;
    attribute.on = on;
    dpInitDisplayAttribute(attribute, type, red, green, blue, 0, a, b);
    return attribute;
}

} // namespace

zyl::displayattribute g_featurepointatt = FeatureAttribute(true, zyl::POINT_ATT, 255, 0, 0, 0, 2);
zyl::displayattribute g_featurearcpointatt = FeatureAttribute(true, zyl::POINT_ATT, 0, 0, 0, 0, 1);
zyl::displayattribute g_conveyanceatt =
    FeatureAttribute(false, zyl::POINT_ATT, 102, 153, 153, 0, 5);
zyl::displayattribute g_featureterminusatt =
    FeatureAttribute(true, zyl::SYMBOL_ATT, 255, 204, 0, 5, 8);
zyl::displayattribute g_routeptatt = FeatureAttribute(true, zyl::SYMBOL_ATT, 255, 204, 0, 7, 8);
zyl::displayattribute g_linkbreaksatt = FeatureAttribute(true, zyl::SYMBOL_ATT, 255, 102, 0, 5, 8);
zyl::displayattribute g_weirsatt = FeatureAttribute(true, zyl::SYMBOL_ATT, 153, 102, 0, 6, 8);
zyl::displayattribute g_inletsatt = FeatureAttribute(true, zyl::SYMBOL_ATT, 0, 255, 51, 5, 8);
zyl::displayattribute g_trapedgesatt = FeatureAttribute(false, zyl::SYMBOL_ATT, 255, 0, 0, 3, 8);
zyl::displayattribute g_breakpointedgesatt =
    FeatureAttribute(false, zyl::SYMBOL_ATT, 0, 255, 51, 2, 8);
zyl::displayattribute g_gridelevatt = FeatureAttribute(false, zyl::SYMBOL_ATT, 255, 0, 0, 3, 15);
zyl::displayattribute g_gwelevatt = FeatureAttribute(false, zyl::SYMBOL_ATT, 255, 204, 0, 3, 15);
zyl::displayattribute g_genericpolyatt = FeatureAttribute(true, zyl::LINE_ATT, 0, 0, 0, 0, 3);
zyl::displayattribute g_boundaryfeatureatt =
    FeatureAttribute(true, zyl::LINE_ATT, 153, 102, 0, 0, 3);
zyl::displayattribute g_lakepolyatt = FeatureAttribute(true, zyl::LINE_ATT, 0, 204, 255, 0, 3);
zyl::displayattribute g_genericarcatt = FeatureAttribute(true, zyl::LINE_ATT, 0, 0, 0, 0, 1);
zyl::displayattribute g_streamfeatureatt = FeatureAttribute(true, zyl::LINE_ATT, 0, 0, 255, 0, 1);
zyl::displayattribute g_adverseatt = FeatureAttribute(false, zyl::LINE_ATT, 255, 0, 0, 0, 3);
zyl::displayattribute g_lakefeaturearcatt =
    FeatureAttribute(true, zyl::LINE_ATT, 0, 204, 255, 0, 1);
zyl::displayattribute g_drainagepipefeatureatt =
    FeatureAttribute(true, zyl::LINE_ATT, 255, 255, 255, 0, 1);
zyl::displayattribute g_GsshaPipeAtt = FeatureAttribute(true, zyl::LINE_ATT, 255, 102, 0, 0, 1);
zyl::displayattribute g_ridgefeatureatt = FeatureAttribute(true, zyl::LINE_ATT, 255, 204, 0, 0, 1);
zyl::displayattribute g_thiessenpolygonsatt =
    FeatureAttribute(true, zyl::LINE_ATT, 0, 204, 255, 0, 1);
zyl::displayattribute g_kv4Culvert = FeatureAttribute(true, zyl::LINE_ATT, 0, 0, 0, 0, 6);
zyl::displayattribute g_kv4Roadway = FeatureAttribute(true, zyl::LINE_ATT, 153, 102, 0, 0, 10);
zyl::displayattribute g_kv4Tailwater = FeatureAttribute(true, zyl::LINE_ATT, 0, 0, 255, 0, 3);
zyl::displayattribute g_kv4UpstreamChannel = FeatureAttribute(true, zyl::LINE_ATT, 0, 0, 255, 0, 3);
zyl::displayattribute g_featurepointidatt = FeatureAttribute(false, zyl::TEXT_ATT, 255, 204, 0);
zyl::displayattribute g_SuperJuncNumAtt = FeatureAttribute(false, zyl::TEXT_ATT, 0, 0, 0);
zyl::displayattribute g_featurepolyidatt = FeatureAttribute(false, zyl::TEXT_ATT, 0, 255, 51);
zyl::displayattribute g_featurearcidatt = FeatureAttribute(false, zyl::TEXT_ATT, 255, 0, 204);
zyl::displayattribute g_linknumbersatt = FeatureAttribute(false, zyl::TEXT_ATT, 0, 0, 0);
zyl::displayattribute g_SuperLinkNumAtt = FeatureAttribute(false, zyl::TEXT_ATT, 0, 0, 0);
zyl::displayattribute g_stormgageatt = FeatureAttribute(true, zyl::TEXT_ATT, 0, 204, 255);
zyl::displayattribute g_temporalgageatt = FeatureAttribute(true, zyl::TEXT_ATT, 0, 255, 51);
zyl::displayattribute g_xsIdsAtt = FeatureAttribute(false, zyl::TEXT_ATT, 0, 0, 255);

bool g_fillfeaturepolygons = false;
bool g_soilgrouplegend = false;
bool g_landuselegend = false;
bool g_displaymaptext = true;
bool g_displaymapline = true;
bool g_displaymaprect = true;
bool g_displaymapoval = true;
