#include "source/display/EDispOptsGIS.h"

#include "shared/arcgis/giDrawingSettings.h"
#include "source/display/dpOptionsFileValues.h"
#include "zydf/ZyWrapGroups.h"

template <class Self, class Visit> void EDispOptsGIS::ForEachAttribute(Self &self, Visit visit) {
    visit("m_pointatts", self.m_pointatts);
    visit("m_lineatts", self.m_lineatts);
    visit("m_polyatts", self.m_polyatts);
    visit("m_selectioncolor", self.m_selectioncolor);
}

EDispOptsGIS::EDispOptsGIS() {
    const GiDrawingSettings &gis = giGetDrawingSettings();
    m_pointatts.SetAll(gis.pointDisplay, zyl::Color4::FromColorRef(gis.pointColor),
                       static_cast<int>(gis.pointRadius + 0.000001));
    m_lineatts.SetAll(gis.lineDisplay, zyl::Color4::FromColorRef(gis.lineColor), gis.lineWidth,
                      gis.lineStyle);
    m_polyatts.SetAll(gis.polygonDisplay, zyl::Color4::FromColorRef(gis.polygonColor),
                      gis.polygonWidth, gis.polygonStyle);
    m_selectioncolor.SetColor(zyl::Color4::FromColorRef(gis.selectionColor));
}

void EDispOptsGIS::Apply() const {
    GiDrawingSettings &gis = giGetDrawingSettings();
    gis.pointDisplay = m_pointatts.GetDisplay();
    gis.pointColor = m_pointatts.GetColor().ToColorRef();
    gis.pointRadius = m_pointatts.radius;
    gis.lineDisplay = m_lineatts.GetDisplay();
    gis.lineColor = m_lineatts.GetColor().ToColorRef();
    gis.lineStyle = m_lineatts.style;
    gis.lineWidth = m_lineatts.width;
    gis.polygonDisplay = m_polyatts.GetDisplay();
    gis.polygonColor = m_polyatts.GetColor().ToColorRef();
    gis.polygonStyle = m_polyatts.style;
    gis.polygonWidth = m_polyatts.width;
    gis.selectionColor = m_selectioncolor.GetColor().ToColorRef();
}

void EDispOptsGIS::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "GIS", &group);
    ForEachAttribute(*this, [&](const char *key, const EDispAtt &attribute) {
        attribute.WriteToFile(group, key, compression);
    });
    zwCloseGroup(group);
}

void EDispOptsGIS::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "GIS", [this](zf_hid_t group) {
        ForEachAttribute(*this, [&](const char *key, EDispAtt &attribute) {
            attribute.ReadFromFile(group, key);
        });
    });
}
