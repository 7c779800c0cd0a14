#include "source/display/gl/EDispOptsSettings.h"

#include "Shared1/opengl/View.h"
#include "shared/view/vwViewTransform.h"
#include "source/Preferences/stZMagnificationPref.h"
#include "source/display/dpOptionsFileValues.h"
#include "zydf/ZyWrapBlocks.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

#include <vector>

EDispOptsSettings::EDispOptsSettings() : m_zmag(vwGetZMagnification()) {}

void EDispOptsSettings::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "Settings", &group);
    zwWritePropertyDouble(group, "m_zmag", 1, &m_zmag, compression);
    zwWritePropertyBoolVector(group, "m_autozmag", std::vector<bool>{m_autozmag}, compression);
    zwCloseGroup(group);
}

void EDispOptsSettings::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "Settings", [this](zf_hid_t group) { ReadOpenGroup(group); });
}

void EDispOptsSettings::ReadOpenGroup(zf_hid_t group) {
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
}
