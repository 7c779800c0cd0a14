#include "source/display/EDispOptsDrainage.h"

#include "source/display/dpBasinLabelAttributes.h"
#include "source/display/dpDispAttCopy.h"
#include "source/display/dpOptionsFileValues.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "zydf/ZyWrapGroups.h"

template <class Self, class Visit> void EDispOptsDrainage::ForEachSwitch(Self &self, Visit visit) {
    visit(self.m_basinidsatt, g_basinidsatt);
    visit(self.m_basinnameatt, g_basinnameatt);
    visit(self.m_cnatt, g_cnatt);
    visit(self.m_averageprecipatt, g_averageprecipatt);
    visit(self.m_showunitsatt, g_showunitsatt);
    visit(self.m_basinareasatt, g_basinareasatt);
    visit(self.m_basinslopesatt, g_basinslopesatt);
    visit(self.m_overlanddistancesatt, g_overlanddistancesatt);
    visit(self.m_basinaspectatt, g_basinaspectatt);
    visit(self.m_basinlengthsatt, g_basinlengthsatt);
    visit(self.m_basinperimtersatt, g_basinperimtersatt);
    visit(self.m_basinshapesatt, g_basinshapesatt);
    visit(self.m_basinsinuosityatt, g_basinsinuosityatt);
    visit(self.m_basinelevationatt, g_basinelevationatt);
    visit(self.m_maxflowdistanceatt, g_maxflowdistanceatt);
    visit(self.m_maxflowslopeatt, g_maxflowslopeatt);
    visit(self.m_maxstreamlengthatt, g_maxstreamlengthatt);
    visit(self.m_maxstreamslopeatt, g_maxstreamslopeatt);
    visit(self.m_centroidtomfdistanceatt, g_centroidtomfdistanceatt);
    visit(self.m_centroidslopemfdsdatt, g_centroidslopemfdsdatt);
    visit(self.m_centroidmfdstreamdistanceatt, g_centroidmfdstreamdistanceatt);
    visit(self.m_streamlengthsatt, g_streamlengthsatt);
    visit(self.m_streamslopesatt, g_streamslopesatt);
    visit(self.m_flowdistanceatt, g_flowdistanceatt);
}

template <class Self, class Visit>
void EDispOptsDrainage::ForEachStoredAttribute(Self &self, Visit visit) {
    visit("m_basinidsatt", self.m_basinidsatt);
    visit("m_basinnameatt", self.m_basinnameatt);
    visit("m_cnatt", self.m_cnatt);
    visit("m_showunitsatt", self.m_showunitsatt);
    visit("m_basinareasatt", self.m_basinareasatt);
    visit("m_basinslopesatt", self.m_basinslopesatt);
    visit("m_overlanddistancesatt", self.m_overlanddistancesatt);
    visit("m_basinaspectatt", self.m_basinaspectatt);
    visit("m_basinlengthsatt", self.m_basinlengthsatt);
    visit("m_basinperimtersatt", self.m_basinperimtersatt);
    visit("m_basinshapesatt", self.m_basinshapesatt);
    visit("m_basinsinuosityatt", self.m_basinsinuosityatt);
    visit("m_basinelevationatt", self.m_basinelevationatt);
    visit("m_maxflowdistanceatt", self.m_maxflowdistanceatt);
    visit("m_maxflowslopeatt", self.m_maxflowslopeatt);
    visit("m_maxstreamlengthatt", self.m_maxstreamlengthatt);
    visit("m_maxstreamslopeatt", self.m_maxstreamslopeatt);
    visit("m_centroidtomfdistanceatt", self.m_centroidtomfdistanceatt);
    visit("m_centroidslopemfdsdatt", self.m_centroidslopemfdsdatt);
    visit("m_centroidmfdstreamdistanceatt", self.m_centroidmfdstreamdistanceatt);
    visit("m_streamlengthsatt", self.m_streamlengthsatt);
    visit("m_streamslopesatt", self.m_streamslopesatt);
    visit("m_flowdistanceatt", self.m_flowdistanceatt);
    visit("m_colorfillbasinatt", self.m_colorfillbasinatt);
    visit("m_basincentroidatt", self.m_basincentroidatt);
    visit("m_basinattributeatt", self.m_basinattributeatt);
}

EDispOptsDrainage::EDispOptsDrainage() : m_displayflowpatterns(g_displayflowpatterns) {
    ForEachSwitch(*this, [](EDispAtt &attribute, const zyl::displayattribute &programWide) {
        attribute.SetDisplay(programWide.on);
    });
    dpCopyToDispAtt(g_colorfillbasinatt, m_colorfillbasinatt);
    dpCopyToDispAtt(g_basincentroidatt, m_basincentroidatt);
    dpCopyToDispAtt(g_basinattributeatt, m_basinattributeatt);
}

void EDispOptsDrainage::Apply() const {
    ForEachSwitch(*this, [](const EDispAtt &attribute, zyl::displayattribute &programWide) {
        programWide.on = attribute.GetDisplay();
    });
    dpCopyFromDispAtt(m_colorfillbasinatt, g_colorfillbasinatt);
    dpCopyFromDispAtt(m_basincentroidatt, g_basincentroidatt);
    dpCopyFromDispAtt(m_basinattributeatt, g_basinattributeatt);
    g_displayflowpatterns = m_displayflowpatterns;
}

void EDispOptsDrainage::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "Drainage", &group);
    ForEachStoredAttribute(*this, [&](const char *key, const EDispAtt &attribute) {
        attribute.WriteToFile(group, key, compression);
    });
    dpWriteOptionInt(group, "m_displayflowpatterns", m_displayflowpatterns, compression);
    zwCloseGroup(group);
}

void EDispOptsDrainage::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "Drainage", [this](zf_hid_t group) {
        ForEachStoredAttribute(*this, [&](const char *key, EDispAtt &attribute) {
            attribute.ReadFromFile(group, key);
        });
        dpReadOptionFlag(group, "m_displayflowpatterns", m_displayflowpatterns);
    });
}
