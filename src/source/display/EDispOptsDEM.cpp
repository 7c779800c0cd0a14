#include "source/display/EDispOptsDEM.h"

#include "shared/contours/cnContourOptions.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDispAttCopy.h"
#include "source/display/dpOptionsFileValues.h"
#include "source/terrain/dem/DemImportState.h"
#include "zydf/ZyWrapGroups.h"

template <class Self, class Visit>
void EDispOptsDEM::ForEachMirroredAttribute(Self &self, Visit visit) {
    visit(self.m_dempointatt, g_dempointatt);
    visit(self.m_demstreamatt, g_demstreamatt);
    visit(self.m_demwatershedatt, g_demwatershedatt);
    visit(self.m_demflowdirectionatt, g_demflowdirectionatt);
    visit(self.m_demflowaccumulationatt, g_demflowaccumulationatt);
    visit(self.m_demflatcellatt, g_demflatcellatt);
    visit(self.m_demnodatacellatt, g_demnodatacellatt);
    visit(self.m_demdepressioncellatt, g_demdepressioncellatt);
}

EDispOptsDEM::EDispOptsDEM()
    : m_demdisplaystep(dmDisplayStep()), m_demminaccumdisplay(g_demminaccumdisplay),
      m_displaydembasinpatterns(g_displaydembasinpatterns),
      m_demcontours(cnGetGlobalContourOptions()->display),
      m_demcolorfillbasinsatt(g_demcolorfillbasinsatt),
      m_demfillbasinboundaryonlyatt(g_demfillbasinboundaryonlyatt) {
    ForEachMirroredAttribute(*this, [](auto &attribute, const zyl::displayattribute &programWide) {
        dpCopyToDispAtt(programWide, attribute);
    });
}

void EDispOptsDEM::Apply() const {
    ForEachMirroredAttribute(*this, [](const auto &attribute, zyl::displayattribute &programWide) {
        dpCopyFromDispAtt(attribute, programWide);
    });
    dmDisplayStep() = m_demdisplaystep;
    g_demminaccumdisplay = m_demminaccumdisplay;
    g_displaydembasinpatterns = m_displaydembasinpatterns;
    cnGetGlobalContourOptions()->display = m_demcontours;
    g_demcolorfillbasinsatt = m_demcolorfillbasinsatt;
    g_demfillbasinboundaryonlyatt = m_demfillbasinboundaryonlyatt;
}

void EDispOptsDEM::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "DEM", &group);
    m_dempointatt.WriteToFile(group, "m_dempointatt", compression);
    m_demstreamatt.WriteToFile(group, "m_demstreamatt", compression);
    dpWriteOptionInt(group, "m_demcolorfillbasinsatt", m_demcolorfillbasinsatt, compression);
    dpWriteOptionInt(group, "m_displaydembasinpatterns", m_displaydembasinpatterns, compression);
    dpWriteOptionInt(group, "m_demfillbasinboundaryonlyatt", m_demfillbasinboundaryonlyatt,
                     compression);
    m_demwatershedatt.WriteToFile(group, "m_demwatershedatt", compression);
    m_demflowdirectionatt.WriteToFile(group, "m_demflowdirectionatt", compression);
    m_demflowaccumulationatt.WriteToFile(group, "m_demflowaccumulationatt", compression);
    m_demflatcellatt.WriteToFile(group, "m_demflatcellatt", compression);
    m_demnodatacellatt.WriteToFile(group, "m_demnodatacellatt", compression);
    m_demdepressioncellatt.WriteToFile(group, "m_demdepressioncellatt", compression);
    dpWriteOptionInt(group, "m_demdisplaystep", m_demdisplaystep, compression);
    dpWriteOptionDouble(group, "m_demminaccumdisplay", m_demminaccumdisplay, compression);
    zwCloseGroup(group);
}

void EDispOptsDEM::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "DEM", [this](zf_hid_t group) {
        m_dempointatt.ReadFromFile(group, "m_dempointatt");
        m_demstreamatt.ReadFromFile(group, "m_demstreamatt");
        dpReadOptionFlag(group, "m_demcolorfillbasinsatt", m_demcolorfillbasinsatt);
        dpReadOptionFlag(group, "m_displaydembasinpatterns", m_displaydembasinpatterns);
        dpReadOptionFlag(group, "m_demfillbasinboundaryonlyatt", m_demfillbasinboundaryonlyatt);
        m_demwatershedatt.ReadFromFile(group, "m_demwatershedatt");
        m_demflowdirectionatt.ReadFromFile(group, "m_demflowdirectionatt");
        m_demflowaccumulationatt.ReadFromFile(group, "m_demflowaccumulationatt");
        m_demflatcellatt.ReadFromFile(group, "m_demflatcellatt");
        m_demnodatacellatt.ReadFromFile(group, "m_demnodatacellatt");
        m_demdepressioncellatt.ReadFromFile(group, "m_demdepressioncellatt");
        dpReadOptionInt(group, "m_demdisplaystep", m_demdisplaystep);
        dpReadOptionDouble(group, "m_demminaccumdisplay", m_demminaccumdisplay);
    });
}
