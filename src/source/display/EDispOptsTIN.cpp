#include "source/display/EDispOptsTIN.h"

#include "shared/contours/cnContourOptions.h"
#include "source/display/dpDispAttCopy.h"
#include "source/display/dpOptionsFileValues.h"
#include "source/display/dpSoilLandMaps.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "zydf/ZyWrapGroups.h"

template <class Self, class Visit>
void EDispOptsTIN::ForEachMirroredAttribute(Self &self, Visit visit) {
    visit(self.m_unlockedvertatt, g_unlockverticesatt);
    visit(self.m_lockedvertatt, g_lockverticesatt);
    visit(self.m_pitsatt, g_pitsatt);
    visit(self.m_splitflow, g_splitflowatt);
    visit(self.m_trianglesatt, g_trianglesatt);
    visit(self.m_boundariesatt, g_boundariesatt);
    visit(self.m_circumcirclesatt, g_circumcirclesatt);
    visit(self.m_flatridgeedgesatt, g_flatridgeedgesatt);
    visit(self.m_ridgesatt, g_ridgeedgesatt);
    visit(self.m_channeledgesatt, g_channeledgesatt);
    visit(self.m_flatchanneledgesatt, g_flatchanneledgesatt);
    visit(self.m_tinvectorsatt, g_tinvectorsatt);
    visit(self.m_flattrianglesatt, g_flattrianglesatt);
    visit(self.m_elevationsatt, g_elevationsatt);
    visit(self.m_tinvertexnumbersatt, g_tinvertexnumberdisplayatt);
    visit(self.m_tintrianglenumberdisplayatt, g_tintrianglenumberdisplayatt);
}

template <class Self, class Visit>
void EDispOptsTIN::ForEachStoredAttribute(Self &self, Visit visit) {
    visit("m_unlockedvertatt", self.m_unlockedvertatt);
    visit("m_lockedvertatt", self.m_lockedvertatt);
    visit("m_pitsatt", self.m_pitsatt);
    visit("m_splitflow", self.m_splitflow);
    visit("m_trianglesatt", self.m_trianglesatt);
    visit("m_boundariesatt", self.m_boundariesatt);
    visit("m_circumcirclesatt", self.m_circumcirclesatt);
    visit("m_tinvectorsatt", self.m_tinvectorsatt);
    visit("m_flattrianglesatt", self.m_flattrianglesatt);
    visit("m_flatridgeedgesatt", self.m_flatridgeedgesatt);
    visit("m_ridgesatt", self.m_ridgesatt);
    visit("m_channeledgesatt", self.m_channeledgesatt);
    visit("m_flatchanneledgesatt", self.m_flatchanneledgesatt);
    visit("m_texturemap", self.m_texturemap);
    visit("m_elevationsatt", self.m_elevationsatt);
    visit("m_tinvertexnumbersatt", self.m_tinvertexnumbersatt);
    visit("m_tintrianglenumberdisplayatt", self.m_tintrianglenumberdisplayatt);
}

EDispOptsTIN::EDispOptsTIN()
    : m_soilgroup(g_soilgroupatt.on), m_landuse(g_landuseatt.on),
      m_tincontours(cnGetActiveTinContourOptions()->display) {
    ForEachMirroredAttribute(*this, [](auto &attribute, const zyl::displayattribute &programWide) {
        dpCopyToDispAtt(programWide, attribute);
    });
    m_texturemap.SetDisplay(g_tintexturemap.on);
}

void EDispOptsTIN::Apply() const {
    g_soilgroupatt.on = m_soilgroup;
    g_landuseatt.on = m_landuse;
    ForEachMirroredAttribute(*this, [](const auto &attribute, zyl::displayattribute &programWide) {
        dpCopyFromDispAtt(attribute, programWide);
    });
    g_tintexturemap.on = m_texturemap.GetDisplay();
    cnGetActiveTinContourOptions()->display = m_tincontours;
}

void EDispOptsTIN::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "TIN", &group);
    ForEachStoredAttribute(*this, [&](const char *key, const EDispAtt &attribute) {
        attribute.WriteToFile(group, key, compression);
    });
    zwCloseGroup(group);
}

void EDispOptsTIN::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "TIN", [this](zf_hid_t group) {
        ForEachStoredAttribute(*this, [&](const char *key, EDispAtt &attribute) {
            attribute.ReadFromFile(group, key);
        });
    });
}
