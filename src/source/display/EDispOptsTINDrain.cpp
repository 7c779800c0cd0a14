#include "source/display/EDispOptsTINDrain.h"

#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpDispAttCopy.h"
#include "source/display/dpOptionsFileValues.h"
#include "source/display/dpTinDisplayAttributes.h"
#include "zydf/ZyWrapGroups.h"

template <class Self, class Visit>
void EDispOptsTINDrain::ForEachMirroredAttribute(Self &self, Visit visit) {
    visit(self.m_terminiatt, g_terminiatt);
    visit(self.m_channelnetworkatt, g_channelnetworkatt);
    visit(self.m_drainageunitsatt, g_drainageunitsatt);
    visit(self.m_pipeatt, g_pipeatt);
    visit(self.m_downoveratt, g_downoveratt);
    visit(self.m_downchannelatt, g_downchannelatt);
    visit(self.m_upoveratt, g_upoveratt);
    visit(self.m_upchannelatt, g_upchannelatt);
}

template <class Self, class Visit>
void EDispOptsTINDrain::ForEachStoredAttribute(Self &self, Visit visit) {
    visit("m_terminiatt", self.m_terminiatt);
    visit("m_channelnetworkatt", self.m_channelnetworkatt);
    visit("m_drainageunitsatt", self.m_drainageunitsatt);
    visit("m_termininameatt", self.m_termininameatt);
    visit("m_filldrainageunitsatt", self.m_filldrainageunitsatt);
    visit("m_displaydembasinpatterns", self.m_displaydembasinpatterns);
    visit("m_pipeatt", self.m_pipeatt);
    visit("m_downoveratt", self.m_downoveratt);
    visit("m_downchannelatt", self.m_downchannelatt);
    visit("m_upoveratt", self.m_upoveratt);
    visit("m_upchannelatt", self.m_upchannelatt);
}

EDispOptsTINDrain::EDispOptsTINDrain() : m_numflowtris(g_numflowtris) {
    ForEachMirroredAttribute(*this, [](auto &attribute, const zyl::displayattribute &programWide) {
        dpCopyToDispAtt(programWide, attribute);
    });
    dpCopyToDispAtt(g_termininameatt, m_termininameatt);
    dpCopyToDispAtt(g_filldrainageunitsatt, m_filldrainageunitsatt);
    m_displaydembasinpatterns.SetDisplay(g_displaydembasinpatterns);
}

void EDispOptsTINDrain::Apply() const {
    ForEachMirroredAttribute(*this, [](const auto &attribute, zyl::displayattribute &programWide) {
        dpCopyFromDispAtt(attribute, programWide);
    });
    g_termininameatt.on = m_termininameatt.GetDisplay();
    g_filldrainageunitsatt.on = m_filldrainageunitsatt.GetDisplay();
    g_displaydembasinpatterns = m_displaydembasinpatterns.GetDisplay();
    g_numflowtris = m_numflowtris;
}

void EDispOptsTINDrain::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "TIN Drainage", &group);
    ForEachStoredAttribute(*this, [&](const char *key, const EDispAtt &attribute) {
        attribute.WriteToFile(group, key, compression);
    });
    dpWriteOptionInt(group, "m_numflowtris", m_numflowtris, compression);
    zwCloseGroup(group);
}

void EDispOptsTINDrain::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "TIN Drainage", [this](zf_hid_t group) {
        ForEachStoredAttribute(*this, [&](const char *key, EDispAtt &attribute) {
            attribute.ReadFromFile(group, key);
        });
        dpReadOptionInt(group, "m_numflowtris", m_numflowtris);
    });
}
