#include "source/display/gl/EDispOptsSettings.h"

#include "Shared1/opengl/View.h"
#include "Shared1/opengl/vwSetSnapToGrid.h"
#include "shared/graphics/gl/grLighting.h"
#include "shared/view/vwViewTransform.h"
#include "source/Preferences/stZMagnificationPref.h"
#include "source/display/dpDispAttCopy.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpDrawingGrid.h"
#include "source/display/dpOptionsFileValues.h"
#include "zydf/ZyWrapBlocks.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

#include <vector>

EDispOptsSettings::EDispOptsSettings()
    : m_ystep(g_ygridsteptext), m_axisspacing(g_gridaxisspacing), m_xstep(g_xgridsteptext),
      m_gridpointspacing(g_gridpointspacing), m_gridlinespacing(g_gridlinespacing),
      m_gridspacing(g_gridspacing), m_displayaxis(g_displaygridaxis),
      m_displaygridpoints(g_displaygridpoints), m_displaygridlines(g_displaygridlines),
      m_zmag(vwGetZMagnification()) {
    bool on = false, smooth = false, specular = false;
    double exponent = 0.0;
    zyl::opengl::LightingModel::DiscPosition position{};
    grGetLight(on, smooth, m_ambient, m_diffuse, position, specular, exponent, 0, nullptr);
    m_light = on ? 1 : 0;
    m_smooth = smooth ? 1 : 0;
    m_ptLightPos = {position.first, position.second};
    m_snap.Set(g_snaptogrid, g_gridcolor);
    dpCopyToDispAtt(g_ygridlinetextatt, static_cast<EDispAtt &>(m_ygrid));
    dpCopyToDispAtt(g_xgridlinetextatt, static_cast<EDispAtt &>(m_xgrid));
}

void EDispOptsSettings::Apply() const {
    grSetLights(m_light != 0, m_smooth != 0, m_ambient, m_diffuse, {m_ptLightPos.x, m_ptLightPos.y},
                false, 0.0, 0, true, 0, nullptr);
    g_snaptogrid = m_snap.GetDisplay();
    g_ygridlinetextatt.on = m_ygrid.GetDisplay();
    g_xgridlinetextatt.on = m_xgrid.GetDisplay();
    g_displaygridaxis = m_displayaxis;
    g_displaygridpoints = m_displaygridpoints;
    g_displaygridlines = m_displaygridlines;
    g_gridspacing = m_gridspacing;
    g_ygridsteptext = m_ystep;
    g_gridaxisspacing = m_axisspacing;
    g_xgridsteptext = m_xstep;
    g_gridpointspacing = m_gridpointspacing;
    g_gridlinespacing = m_gridlinespacing;
    g_gridcolor = m_snap.GetColor();
    g_ygridlinetextatt.color = m_ygrid.GetColor();
    g_xgridlinetextatt.color = m_xgrid.GetColor();
    vwSetSnapToGrid(g_snaptogrid, g_gridspacing);
}

bool EDispOptsSettings::ShowsDrawingGrid() const {
    return dpDrawingGridShown(m_displaygridlines, m_displaygridpoints, m_displayaxis);
}

void EDispOptsSettings::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "Settings", &group);
    m_bkgrdcolor.WriteToFile(group, "m_bkgrdcolor", compression);
    dpWriteOptionInt(group, "m_light", m_light, compression);
    dpWriteOptionInt(group, "m_smooth", m_smooth, compression);
    dpWriteOptionInt(group, "m_axissize", m_axissize, compression);
    dpWriteOptionInt(group, "m_lineinc", m_lineinc, compression);
    dpWriteOptionInt(group, "m_pointinc", m_pointinc, compression);
    dpWriteOptionDouble(group, "m_ambient", m_ambient, compression);
    dpWriteOptionDouble(group, "m_diffuse", m_diffuse, compression);
    dpWriteOptionDouble(group, "m_ptLightPos.x", m_ptLightPos.x, compression);
    dpWriteOptionDouble(group, "m_ptLightPos.y", m_ptLightPos.y, compression);
    dpWriteOptionDouble(group, "m_ptLightDisplay.x", m_ptLightDisplay.x, compression);
    dpWriteOptionDouble(group, "m_ptLightDisplay.y", m_ptLightDisplay.y, compression);
    dpWriteOptionDouble(group, "m_zmag", m_zmag, compression);
    zwWritePropertyBoolVector(group, "m_autozmag", std::vector<bool>{m_autozmag}, compression);
    zwWritePropertyBoolVector(
        group, "m_bools",
        std::vector<bool>{m_reserved, m_displayaxis, m_displaygridpoints, m_displaygridlines},
        compression);
    m_snap.WriteToFile(group, "m_snap", compression);
    m_ygrid.WriteToFile(group, "m_ygrid", compression);
    m_xgrid.WriteToFile(group, "m_xgrid", compression);
    dpWriteOptionInt(group, "m_ystep", m_ystep, compression);
    dpWriteOptionInt(group, "m_axisspacing", m_axisspacing, compression);
    dpWriteOptionInt(group, "m_xstep", m_xstep, compression);
    dpWriteOptionInt(group, "m_gridpointspacing", m_gridpointspacing, compression);
    dpWriteOptionInt(group, "m_gridlinespacing", m_gridlinespacing, compression);
    dpWriteOptionDouble(group, "m_gridspacing", m_gridspacing, compression);
    zwCloseGroup(group);
}

void EDispOptsSettings::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "Settings", [this](zf_hid_t group) { ReadOpenGroup(group); });
}

namespace {

void ReadSettingsFloat(zf_hid_t group, const char *key, float &value) {
    double wide = value;
    dpReadOptionDouble(group, key, wide);
    value = static_cast<float>(wide);
}

} // namespace

void EDispOptsSettings::ReadOpenGroup(zf_hid_t group) {
    m_bkgrdcolor.ReadFromFile(group, "m_bkgrdcolor");
    dpReadOptionInt(group, "m_light", m_light);
    dpReadOptionInt(group, "m_smooth", m_smooth);
    dpReadOptionInt(group, "m_lineinc", m_lineinc);
    dpReadOptionInt(group, "m_axissize", m_axissize);
    dpReadOptionInt(group, "m_pointinc", m_pointinc);
    dpReadOptionDouble(group, "m_ambient", m_ambient);
    dpReadOptionDouble(group, "m_diffuse", m_diffuse);
    ReadSettingsFloat(group, "m_ptLightPos.x", m_ptLightPos.x);
    ReadSettingsFloat(group, "m_ptLightPos.y", m_ptLightPos.y);
    ReadSettingsFloat(group, "m_ptLightDisplay.x", m_ptLightDisplay.x);
    ReadSettingsFloat(group, "m_ptLightDisplay.y", m_ptLightDisplay.y);
    bool exists = false;
    zwPropertyExists(group, "m_zmag", &exists);
    if (exists) {
        zwReadPropertyDouble(group, "m_zmag", 1, &m_zmag);
        if (m_zmag > 0.000001 && m_zmag < 1000000) {
            vwSetZMagnification(m_zmag);
            stSetZMagnificationPref(m_zmag);
        }
    }
    zwPropertyExists(group, "m_autozmag", &exists);
    if (exists) {
        zwReadPropertyBoolSingle(group, "m_autozmag", m_autozmag);
        vwSetAutoZMagnification(m_autozmag);
    }
    dpReadOptionDouble(group, "m_spacing", m_spacing);
    zwPropertyExists(group, "m_bools", &exists);
    if (exists) {
        std::vector<bool> flags;
        zwReadPropertyBool(group, "m_bools", flags);
        bool *const fields[] = {&m_reserved, &m_displayaxis, &m_displaygridpoints,
                                &m_displaygridlines};
        for (std::size_t i = 0; i < flags.size() && i < std::size(fields); ++i)
            *fields[i] = flags[i];
    }
    m_snap.ReadFromFile(group, "m_snap");
    m_ygrid.ReadFromFile(group, "m_ygrid");
    m_xgrid.ReadFromFile(group, "m_xgrid");
    // No existence test: a group without them is a broken file.
    zwReadPropertyInt(group, "m_ystep", 1, &m_ystep);
    zwReadPropertyInt(group, "m_axisspacing", 1, &m_axisspacing);
    zwReadPropertyInt(group, "m_xstep", 1, &m_xstep);
    zwReadPropertyInt(group, "m_gridpointspacing", 1, &m_gridpointspacing);
    zwReadPropertyInt(group, "m_gridlinespacing", 1, &m_gridlinespacing);
    zwReadPropertyDouble(group, "m_gridspacing", 1, &m_gridspacing);
}
