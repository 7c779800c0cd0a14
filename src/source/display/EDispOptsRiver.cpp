#include "source/display/EDispOptsRiver.h"

#include "source/display/dpDispAttCopy.h"
#include "source/display/dpDisplayAttributes.h"
#include "source/display/dpOptionsFileValues.h"
#include "zydf/ZyWrapGroups.h"

template <class Self, class Visit> void EDispOptsRiver::ForEachAttribute(Self &self, Visit visit) {
    visit("m_rivhydschematt", self.m_rivhydschematt, g_rivhydschematt);
    visit("m_rivhydiconatt", self.m_rivhydiconatt, g_rivhydiconatt);
    visit("m_rivhydschlineatt", self.m_rivhydschlineatt, g_rivhydschlineatt);
    visit("m_rivhydgeolineatt", self.m_rivhydgeolineatt, g_rivhydgeolineatt);
    visit("m_rivhydbcatt", self.m_rivhydbcatt, g_rivhydbcatt);
    visit("m_rivhydxsecicon", self.m_rivhydxsecicon, g_rivhydxsecicon);
    visit("m_rivhydreachicon", self.m_rivhydreachicon, g_rivhydreachicon);
    visit("m_rivhydlinkicon", self.m_rivhydlinkicon, g_rivhydlinkicon);
    visit("m_rivhydnodeicon", self.m_rivhydnodeicon, g_rivhydnodeicon);
    visit("m_rivhydrchnameatt", self.m_rivhydrchnameatt, g_rivhydrchnameatt);
    visit("m_rivhydxsecnameatt", self.m_rivhydxsecnameatt, g_rivhydxsecnameatt);
}

EDispOptsRiver::EDispOptsRiver() {
    ForEachAttribute(*this,
                     [](const char *, auto &attribute, const zyl::displayattribute &programWide) {
                         dpCopyToDispAtt(programWide, attribute);
                     });
}

void EDispOptsRiver::Apply() const {
    ForEachAttribute(*this,
                     [](const char *, const auto &attribute, zyl::displayattribute &programWide) {
                         dpCopyFromDispAtt(attribute, programWide);
                     });
}

void EDispOptsRiver::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "River", &group);
    ForEachAttribute(
        *this, [&](const char *key, const EDispAtt &attribute, const zyl::displayattribute &) {
            attribute.WriteToFile(group, key, compression);
        });
    zwCloseGroup(group);
}

void EDispOptsRiver::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "River", [this](zf_hid_t group) {
        ForEachAttribute(*this,
                         [&](const char *key, EDispAtt &attribute, const zyl::displayattribute &) {
                             attribute.ReadFromFile(group, key);
                         });
    });
}
