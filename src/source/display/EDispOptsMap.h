#pragma once

#include "source/display/EDispAtt.h"
#include "zydf/ZfHid.h"

#include <string_view>

// A copy of the feature display options of coverages for the Map page and
// for a project saved as a model data file (group "Map"). Fields are named
// after their keys in the file.
class EDispOptsMap {
  public:
    // Copies the program-wide values.
    EDispOptsMap();

    // Copies the values back; the pipe selection and the pipe colour have
    // no program-wide counterpart and stay here.
    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // A missing group, property or attribute subgroup leaves its value.
    void Read(zf_hid_t parent);
    // The attribute stored under the key; null for a key the record lacks.
    EDispAtt *Attribute(std::string_view key);

    int m_pipeselection = 0;
    bool m_PolyColorFill = false;
    bool m_displaymaptext = true;
    bool m_displaymapline = true;
    bool m_displaymaprect = true;
    bool m_displaymapoval = true;
    bool m_arcStreamArrows = false;

    EDispAttPoint m_PtPoint;
    EDispAttPoint m_PtVertices;
    EDispAttPoint m_PtConveyance;

    EDispAttSymbol m_PtOutlets;
    EDispAttSymbol m_PtRoute;
    EDispAttSymbol m_PtLinkBreaks;
    EDispAttSymbol m_PtWeirs;
    EDispAttSymbol m_PtInlets;
    EDispAttSymbol m_ArcTrapezoidXSections;
    EDispAttSymbol m_ArcBreakPointXSections;
    EDispAttSymbol m_PtSwmmNode;
    EDispAttSymbol m_PtGridElev;
    EDispAttSymbol m_PtGWElev;

    EDispAttLine m_PolyGeneric;
    EDispAttLine m_PolyBoundary;
    EDispAttLine m_PolyLake;
    EDispAttLine m_ArcGeneric;
    EDispAttLine m_ArcStream;
    EDispAttLine m_ArcAdverse;
    EDispAttLine m_ArcLake;
    EDispAttLine m_ArcPipe;
    EDispAttLine m_ArcPipeGssha;
    EDispAttLine m_ArcRidge;
    EDispAttLine m_RainThiessen;
    EDispAttLine m_ArcPipeColor;
    EDispAttLine m_ArcSwmmLink;
    EDispAttLine m_Kv4Culvert;
    EDispAttLine m_Kv4RoadWay;
    EDispAttLine m_Kv4TailWater;
    EDispAttLine m_Kv4UpstreamChannel;

    EDispAttFont m_PtID;
    EDispAttFont m_PtSuperJuncNum;
    EDispAttFont m_PolyID;
    EDispAttFont m_ArcID;
    EDispAttFont m_ArclinkNum;
    EDispAttFont m_ArcSuperLinkNum;
    EDispAttFont m_RainStormGage;
    EDispAttFont m_RainTemporalDist;
    EDispAttFont m_xsIds;

  private:
    // Calls `visit` with each attribute that mirrors a program-wide one.
    template <class Self, class Visit>
    static void ForEachMirroredAttribute(Self &self, Visit visit);
    // Calls `visit` with each attribute's key and attribute in file order.
    template <class Self, class Visit> static void ForEachStoredAttribute(Self &self, Visit visit);
    void ReadOpenGroup(zf_hid_t group);
};
