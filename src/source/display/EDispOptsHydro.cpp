#include "source/display/EDispOptsHydro.h"

#include "shared/plot/hgHydrographIcons.h"
#include "source/display/dpDispAttCopy.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpOptionsFileValues.h"
#include "source/display/dpTreeDisplayAttributes.h"
#include "zydf/ZyWrapGroups.h"

template <class Self, class Visit>
void EDispOptsHydro::ForEachMirroredAttribute(Self &self, Visit visit) {
    visit(self.m_displayoutletconnections, g_displayoutletconnections);
    visit(self.m_displaybasinconnections, g_displaybasinconnections);
    visit(self.m_displaydivertconnections, g_displaydivertconnections);
    visit(self.m_outlettreeatt, g_outlettreeatt);
    visit(self.m_reservoirtreeatt, g_reservoirtreeatt);
    visit(self.m_basintreeatt, g_basintreeatt);
    visit(self.m_diversiontreeatt, g_diversiontreeatt);
    visit(self.m_sinktreeatt, g_sinktreeatt);
    visit(self.m_sourcetreeatt, g_sourcetreeatt);
    visit(self.m_hectreenamesatt, g_hectreenamesatt);
}

template <class Self, class Visit>
void EDispOptsHydro::ForEachStoredAttribute(Self &self, Visit visit) {
    visit("m_displayoutletconnections", self.m_displayoutletconnections);
    visit("m_displaybasinconnections", self.m_displaybasinconnections);
    visit("m_displaydivertconnections", self.m_displaydivertconnections);
    visit("m_reservoirtreeatt", self.m_reservoirtreeatt);
    visit("m_basintreeatt", self.m_basintreeatt);
    visit("m_diversiontreeatt", self.m_diversiontreeatt);
    visit("m_sinktreeatt", self.m_sinktreeatt);
    visit("m_sourcetreeatt", self.m_sourcetreeatt);
    visit("m_hectreenamesatt", self.m_hectreenamesatt);
}

template <class Self, class Visit>
void EDispOptsHydro::ForEachStoredValue(Self &self, Visit visit) {
    visit("m_hydroboxwidth", self.m_hydroboxwidth);
    visit("m_hydroboxheight", self.m_hydroboxheight);
    visit("m_diversionarrowsize", self.m_diversionarrowsize);
    visit("m_displaytree", self.m_displaytree);
    visit("m_displayhydroicons", self.m_displayhydroicons);
    visit("m_square", self.m_square);
    visit("m_hydrolegend", self.m_hydrolegend);
    visit("m_hydrolabels", self.m_hydrolabels);
}

EDispOptsHydro::EDispOptsHydro()
    : m_autoscaletreeicons(g_autoscaletreeicons), m_hydroboxwidth(HydrographIconWidth),
      m_hydroboxheight(HydrographIconHeight), m_diversionarrowsize(g_diversionarrowsize),
      m_displaytree(g_displaytree), m_displayhydroicons(g_displayhydroicons),
      m_square(g_squarehydroicons), m_hydrolegend(g_hydrolegend), m_hydrolabels(g_hydrolabels),
      m_ratios(g_displayratios) {
    ForEachMirroredAttribute(*this, [](auto &attribute, const zyl::displayattribute &programWide) {
        dpCopyToDispAtt(programWide, attribute);
    });
}

void EDispOptsHydro::Apply() const {
    ForEachMirroredAttribute(*this, [](const auto &attribute, zyl::displayattribute &programWide) {
        dpCopyFromDispAtt(attribute, programWide);
    });
    g_autoscaletreeicons = m_autoscaletreeicons;
    HydrographIconWidth = m_hydroboxwidth;
    HydrographIconHeight = m_hydroboxheight;
    g_diversionarrowsize = m_diversionarrowsize;
    g_displaytree = m_displaytree;
    g_displayhydroicons = m_displayhydroicons;
    g_squarehydroicons = m_square;
    g_hydrolegend = m_hydrolegend;
    g_hydrolabels = m_hydrolabels;
    g_displayratios = m_ratios;
}

void EDispOptsHydro::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "Hydro", &group);
    ForEachStoredAttribute(*this, [&](const char *key, const EDispAtt &attribute) {
        attribute.WriteToFile(group, key, compression);
    });
    dpWriteOptionInt(group, "m_autoscaletreeicons", m_autoscaletreeicons ? 1 : 0, compression);
    ForEachStoredValue(*this, [&](const char *key, int value) {
        dpWriteOptionInt(group, key, value, compression);
    });
    zwCloseGroup(group);
}

void EDispOptsHydro::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "Hydro", [this](zf_hid_t group) { ReadOpenGroup(group); });
}

void EDispOptsHydro::ReadOpenGroup(zf_hid_t group) {
    ForEachStoredAttribute(
        *this, [&](const char *key, EDispAtt &attribute) { attribute.ReadFromFile(group, key); });
    dpReadOptionFlag(group, "m_autoscaletreeicons", m_autoscaletreeicons);
    ForEachStoredValue(*this,
                       [&](const char *key, int &value) { dpReadOptionInt(group, key, value); });
}
