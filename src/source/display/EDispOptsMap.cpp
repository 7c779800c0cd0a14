#include "source/display/EDispOptsMap.h"

#include "source/Hydraulics/UrbanStormDrain/SwmmLinkAttClasses.h"
#include "source/Hydraulics/UrbanStormDrain/SwmmNodeAttClasses.h"
#include "source/display/dpDispAttCopy.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpMapDisplaySwitches.h"
#include "source/display/dpOptionsFileValues.h"
#include "zydf/ZyWrapGroups.h"

template <class Self, class Visit>
void EDispOptsMap::ForEachMirroredAttribute(Self &self, Visit visit) {
    visit(self.m_PtPoint, g_featurepointatt);
    visit(self.m_PtVertices, g_featurearcpointatt);
    visit(self.m_PtConveyance, g_conveyanceatt);
    visit(self.m_PtOutlets, g_featureterminusatt);
    visit(self.m_PtRoute, g_routeptatt);
    visit(self.m_PtLinkBreaks, g_linkbreaksatt);
    visit(self.m_PtWeirs, g_weirsatt);
    visit(self.m_PtInlets, g_inletsatt);
    visit(self.m_ArcTrapezoidXSections, g_trapedgesatt);
    visit(self.m_ArcBreakPointXSections, g_breakpointedgesatt);
    visit(self.m_PtGridElev, g_gridelevatt);
    visit(self.m_PtGWElev, g_gwelevatt);
    visit(self.m_PolyGeneric, g_genericpolyatt);
    visit(self.m_PolyBoundary, g_boundaryfeatureatt);
    visit(self.m_PolyLake, g_lakepolyatt);
    visit(self.m_ArcGeneric, g_genericarcatt);
    visit(self.m_ArcStream, g_streamfeatureatt);
    visit(self.m_ArcAdverse, g_adverseatt);
    visit(self.m_ArcLake, g_lakefeaturearcatt);
    visit(self.m_ArcPipe, g_drainagepipefeatureatt);
    visit(self.m_ArcPipeGssha, g_GsshaPipeAtt);
    visit(self.m_ArcRidge, g_ridgefeatureatt);
    visit(self.m_RainThiessen, g_thiessenpolygonsatt);
    visit(self.m_Kv4Culvert, g_kv4Culvert);
    visit(self.m_Kv4RoadWay, g_kv4Roadway);
    visit(self.m_Kv4TailWater, g_kv4Tailwater);
    visit(self.m_Kv4UpstreamChannel, g_kv4UpstreamChannel);
    visit(self.m_PtID, g_featurepointidatt);
    visit(self.m_PtSuperJuncNum, g_SuperJuncNumAtt);
    visit(self.m_PolyID, g_featurepolyidatt);
    visit(self.m_ArcID, g_featurearcidatt);
    visit(self.m_ArclinkNum, g_linknumbersatt);
    visit(self.m_ArcSuperLinkNum, g_SuperLinkNumAtt);
    visit(self.m_RainStormGage, g_stormgageatt);
    visit(self.m_RainTemporalDist, g_temporalgageatt);
    visit(self.m_xsIds, g_xsIdsAtt);
}

template <class Self, class Visit>
void EDispOptsMap::ForEachStoredAttribute(Self &self, Visit visit) {
    visit("m_PtPoint", self.m_PtPoint);
    visit("m_PtVertices", self.m_PtVertices);
    visit("m_PtConveyance", self.m_PtConveyance);
    visit("m_PtGridElev", self.m_PtGridElev);
    visit("m_PtGWElev", self.m_PtGWElev);
    visit("m_PtOutlets", self.m_PtOutlets);
    visit("m_PtRoute", self.m_PtRoute);
    visit("m_PtLinkBreaks", self.m_PtLinkBreaks);
    visit("m_PtWeirs", self.m_PtWeirs);
    visit("m_PtInlets", self.m_PtInlets);
    visit("m_ArcTrapezoidXSections", self.m_ArcTrapezoidXSections);
    visit("m_ArcBreakPointXSections", self.m_ArcBreakPointXSections);
    visit("m_PtSwmmNode", self.m_PtSwmmNode);
    visit("m_PolyGeneric", self.m_PolyGeneric);
    visit("m_PolyBoundary", self.m_PolyBoundary);
    visit("m_PolyLake", self.m_PolyLake);
    visit("m_ArcGeneric", self.m_ArcGeneric);
    visit("m_ArcStream", self.m_ArcStream);
    visit("m_ArcAdverse", self.m_ArcAdverse);
    visit("m_ArcLake", self.m_ArcLake);
    visit("m_ArcPipe", self.m_ArcPipe);
    visit("m_ArcPipeGssha", self.m_ArcPipeGssha);
    visit("m_ArcRidge", self.m_ArcRidge);
    visit("m_RainThiessen", self.m_RainThiessen);
    visit("m_ArcPipeColor", self.m_ArcPipeColor);
    visit("m_ArcSwmmLink", self.m_ArcSwmmLink);
    visit("m_Kv4Culvert", self.m_Kv4Culvert);
    visit("m_Kv4RoadWay", self.m_Kv4RoadWay);
    visit("m_Kv4TailWater", self.m_Kv4TailWater);
    visit("m_Kv4UpstreamChannel", self.m_Kv4UpstreamChannel);
    visit("m_PtID", self.m_PtID);
    visit("m_PtSuperJuncNum", self.m_PtSuperJuncNum);
    visit("m_PolyID", self.m_PolyID);
    visit("m_ArcID", self.m_ArcID);
    visit("m_ArclinkNum", self.m_ArclinkNum);
    visit("m_ArcSuperLinkNum", self.m_ArcSuperLinkNum);
    visit("m_RainStormGage", self.m_RainStormGage);
    visit("m_RainTemporalDist", self.m_RainTemporalDist);
    visit("m_xsIds", self.m_xsIds);
}

EDispOptsMap::EDispOptsMap()
    : m_PolyColorFill(g_fillfeaturepolygons), m_displaymaptext(g_displaymaptext),
      m_displaymapline(g_displaymapline), m_displaymaprect(g_displaymaprect),
      m_displaymapoval(g_displaymapoval), m_arcStreamArrows(dpArcStreamArrows(false, false)) {
    ForEachMirroredAttribute(*this, [](auto &attribute, const zyl::displayattribute &programWide) {
        dpCopyToDispAtt(programWide, attribute);
    });
    const EDispAttSymbol &node = SwmmNodeAttClasses::ESwmmNodeAtt::DisplayAtt();
    m_PtSwmmNode.SetAll(node.GetDisplay(), node.GetColor(), node.size, node.symbolId);
    const EDispAttLine &link = SwmmLinkAttClasses::ESwmmLinkAtt::DisplayAtt();
    m_ArcSwmmLink.SetAll(link.GetDisplay(), link.GetColor(), link.width, link.style);
}

void EDispOptsMap::Apply() const {
    ForEachMirroredAttribute(*this, [](const auto &attribute, zyl::displayattribute &programWide) {
        dpCopyFromDispAtt(attribute, programWide);
    });
    SwmmNodeAttClasses::ESwmmNodeAtt::DisplayAtt().SetAll(m_PtSwmmNode.GetDisplay(),
                                                          m_PtSwmmNode.GetColor(),
                                                          m_PtSwmmNode.size, m_PtSwmmNode.symbolId);
    SwmmLinkAttClasses::ESwmmLinkAtt::DisplayAtt().SetAll(m_ArcSwmmLink.GetDisplay(),
                                                          m_ArcSwmmLink.GetColor(),
                                                          m_ArcSwmmLink.width, m_ArcSwmmLink.style);
    g_fillfeaturepolygons = m_PolyColorFill;
    dpArcStreamArrows(m_arcStreamArrows, true);
    g_displaymaptext = m_displaymaptext;
    g_displaymapline = m_displaymapline;
    g_displaymaprect = m_displaymaprect;
    g_displaymapoval = m_displaymapoval;
}

void EDispOptsMap::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "Map", &group);
    dpWriteOptionInt(group, "m_pipeselection", m_pipeselection, compression);
    dpWriteOptionInt(group, "m_PolyColorFill", m_PolyColorFill, compression);
    dpWriteOptionInt(group, "m_arcStreamArrows", m_arcStreamArrows, compression);
    dpWriteOptionInt(group, "m_displaymaptext", m_displaymaptext, compression);
    dpWriteOptionInt(group, "m_displaymapline", m_displaymapline, compression);
    dpWriteOptionInt(group, "m_displaymaprect", m_displaymaprect, compression);
    dpWriteOptionInt(group, "m_displaymapoval", m_displaymapoval, compression);
    ForEachStoredAttribute(*this, [&](const char *key, const EDispAtt &attribute) {
        attribute.WriteToFile(group, key, compression);
    });
    zwCloseGroup(group);
}

void EDispOptsMap::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "Map", [this](zf_hid_t group) { ReadOpenGroup(group); });
}

void EDispOptsMap::ReadOpenGroup(zf_hid_t group) {
    dpReadOptionInt(group, "m_pipeselection", m_pipeselection);
    dpReadOptionFlag(group, "m_PolyColorFill", m_PolyColorFill);
    dpReadOptionFlag(group, "m_arcStreamArrows", m_arcStreamArrows);
    dpReadOptionFlag(group, "m_displaymaptext", m_displaymaptext);
    dpReadOptionFlag(group, "m_displaymapline", m_displaymapline);
    dpReadOptionFlag(group, "m_displaymaprect", m_displaymaprect);
    dpReadOptionFlag(group, "m_displaymapoval", m_displaymapoval);
    ForEachStoredAttribute(
        *this, [&](const char *key, EDispAtt &attribute) { attribute.ReadFromFile(group, key); });
}
