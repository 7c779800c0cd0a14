#include "source/display/dpFeatureDisplayAttributes.h"

namespace {

// A point's third number is its radius, a line's its width and style, a
// symbol's its number and size.
zyl::displayattribute FeatureAttribute(bool on, int type, std::uint8_t red, std::uint8_t green,
                                       std::uint8_t blue, int first = 0, int second = 0) {
    zyl::displayattribute attribute;
    attribute.on = on;
    attribute.type = type;
    attribute.color = zyl::Color4{red, green, blue, 0};
    switch (type) {
    case zyl::POINT_ATT:
        attribute.u.point.radius = first;
        break;
    case zyl::LINE_ATT:
        attribute.u.line.width = first;
        attribute.u.line.style = second;
        break;
    case zyl::SYMBOL_ATT:
        attribute.u.symbol.symbolid = first;
        attribute.u.symbol.size = second;
        break;
    default:
        break;
    }
    return attribute;
}

using zyl::LINE_ATT;
using zyl::POINT_ATT;
using zyl::SYMBOL_ATT;
using zyl::TEXT_ATT;

} // namespace

zyl::displayattribute g_featurepointatt = FeatureAttribute(true, POINT_ATT, 255, 0, 0, 2);
zyl::displayattribute g_featurearcpointatt = FeatureAttribute(true, POINT_ATT, 0, 0, 0, 1);
zyl::displayattribute g_conveyanceatt = FeatureAttribute(false, POINT_ATT, 102, 153, 153, 5);
zyl::displayattribute g_featureterminusatt = FeatureAttribute(true, SYMBOL_ATT, 255, 204, 0, 5, 8);
zyl::displayattribute g_routeptatt = FeatureAttribute(true, SYMBOL_ATT, 255, 204, 0, 7, 8);
zyl::displayattribute g_linkbreaksatt = FeatureAttribute(true, SYMBOL_ATT, 255, 102, 0, 5, 8);
zyl::displayattribute g_weirsatt = FeatureAttribute(true, SYMBOL_ATT, 153, 102, 0, 6, 8);
zyl::displayattribute g_inletsatt = FeatureAttribute(true, SYMBOL_ATT, 0, 255, 51, 5, 8);
zyl::displayattribute g_trapedgesatt = FeatureAttribute(false, SYMBOL_ATT, 255, 0, 0, 3, 8);
zyl::displayattribute g_breakpointedgesatt = FeatureAttribute(false, SYMBOL_ATT, 0, 255, 51, 2, 8);
zyl::displayattribute g_gridelevatt = FeatureAttribute(false, SYMBOL_ATT, 255, 0, 0, 3, 15);
zyl::displayattribute g_gwelevatt = FeatureAttribute(false, SYMBOL_ATT, 255, 204, 0, 3, 15);
zyl::displayattribute g_genericpolyatt = FeatureAttribute(true, LINE_ATT, 0, 0, 0, 3);
zyl::displayattribute g_boundaryfeatureatt = FeatureAttribute(true, LINE_ATT, 153, 102, 0, 3);
zyl::displayattribute g_lakepolyatt = FeatureAttribute(true, LINE_ATT, 0, 204, 255, 3);
zyl::displayattribute g_genericarcatt = FeatureAttribute(true, LINE_ATT, 0, 0, 0, 1);
zyl::displayattribute g_streamfeatureatt = FeatureAttribute(true, LINE_ATT, 0, 0, 255, 1);
zyl::displayattribute g_adverseatt = FeatureAttribute(false, LINE_ATT, 255, 0, 0, 3);
zyl::displayattribute g_lakefeaturearcatt = FeatureAttribute(true, LINE_ATT, 0, 204, 255, 1);
zyl::displayattribute g_drainagepipefeatureatt = FeatureAttribute(true, LINE_ATT, 255, 255, 255, 1);
zyl::displayattribute g_GsshaPipeAtt = FeatureAttribute(true, LINE_ATT, 255, 102, 0, 1);
zyl::displayattribute g_ridgefeatureatt = FeatureAttribute(true, LINE_ATT, 255, 204, 0, 1);
zyl::displayattribute g_thiessenpolygonsatt = FeatureAttribute(true, LINE_ATT, 0, 204, 255, 1);
zyl::displayattribute g_kv4Culvert = FeatureAttribute(true, LINE_ATT, 0, 0, 0, 6);
zyl::displayattribute g_kv4Roadway = FeatureAttribute(true, LINE_ATT, 153, 102, 0, 10);
zyl::displayattribute g_kv4Tailwater = FeatureAttribute(true, LINE_ATT, 0, 0, 255, 3);
zyl::displayattribute g_kv4UpstreamChannel = FeatureAttribute(true, LINE_ATT, 0, 0, 255, 3);
zyl::displayattribute g_featurepointidatt = FeatureAttribute(false, TEXT_ATT, 255, 204, 0);
zyl::displayattribute g_SuperJuncNumAtt = FeatureAttribute(false, TEXT_ATT, 0, 0, 0);
zyl::displayattribute g_featurepolyidatt = FeatureAttribute(false, TEXT_ATT, 0, 255, 51);
zyl::displayattribute g_featurearcidatt = FeatureAttribute(false, TEXT_ATT, 255, 0, 204);
zyl::displayattribute g_linknumbersatt = FeatureAttribute(false, TEXT_ATT, 0, 0, 0);
zyl::displayattribute g_SuperLinkNumAtt = FeatureAttribute(false, TEXT_ATT, 0, 0, 0);
zyl::displayattribute g_stormgageatt = FeatureAttribute(true, TEXT_ATT, 0, 204, 255);
zyl::displayattribute g_temporalgageatt = FeatureAttribute(true, TEXT_ATT, 0, 255, 51);
zyl::displayattribute g_xsIdsAtt = FeatureAttribute(false, TEXT_ATT, 0, 0, 255);

bool g_fillfeaturepolygons = false;
bool g_displaymaptext = true;
bool g_displaymapline = true;
bool g_displaymaprect = true;
bool g_displaymapoval = true;
