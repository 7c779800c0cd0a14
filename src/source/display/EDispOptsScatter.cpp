#include "source/display/EDispOptsScatter.h"

#include "source/display/dpDispAttCopy.h"
#include "source/display/dpOptionsFileValues.h"
#include "source/scatter/scDisplaySwitches.h"
#include "zydf/ZyWrapBlocks.h"
#include "zydf/ZyWrapGroups.h"
#include "zydf/ZyWrapProperties.h"

#include <vector>

EDispOptsScatter::EDispOptsScatter()
    : m_display2Ddatasymbol(scGetDisplaySwitches().pointSymbols ? 1 : 0) {
    dpCopyToDispAtt(scGetDisplaySwitches().pointNumbers, m_2Dscattereddatanumberatt);
    dpCopyToDispAtt(scGetDisplaySwitches().pointValues, m_2Dscattereddatavaluesatt);
}

void EDispOptsScatter::Apply() const {
    scDisplaySwitches &switches = scGetDisplaySwitches();
    switches.pointSymbols = m_display2Ddatasymbol != 0;
    dpCopyFromDispAtt(m_2Dscattereddatanumberatt, switches.pointNumbers);
    dpCopyFromDispAtt(m_2Dscattereddatavaluesatt, switches.pointValues);
}

void EDispOptsScatter::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "Scatter", &group);
    dpWriteOptionInt(group, "m_display2Ddatasymbol", m_display2Ddatasymbol, compression);
    m_2Dscattereddatanumberatt.WriteToFile(group, "m_2Dscattereddatanumberatt", compression);
    m_2Dscattereddatavaluesatt.WriteToFile(group, "m_2Dscattereddatavaluesatt", compression);
    zwWritePropertyBoolVector(group, "m_datacolorinterval", std::vector<bool>{m_datacolorinterval},
                              compression);
    dpWriteOptionDouble(group, "m_mindatacolorval", m_mindatacolorval, compression);
    dpWriteOptionDouble(group, "m_maxdatacolorval", m_maxdatacolorval, compression);
    zwCloseGroup(group);
}

void EDispOptsScatter::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "Scatter", [this](zf_hid_t group) { ReadOpenGroup(group); });
}

void EDispOptsScatter::ReadOpenGroup(zf_hid_t group) {
    dpReadOptionInt(group, "m_display2Ddatasymbol", m_display2Ddatasymbol);
    m_2Dscattereddatanumberatt.ReadFromFile(group, "m_2Dscattereddatanumberatt");
    m_2Dscattereddatavaluesatt.ReadFromFile(group, "m_2Dscattereddatavaluesatt");
    bool exists = false;
    zwPropertyExists(group, "m_datacolorinterval", &exists);
    if (exists)
        zwReadPropertyBoolSingle(group, "m_datacolorinterval", m_datacolorinterval);
    dpReadOptionDouble(group, "m_mindatacolorval", m_mindatacolorval);
    dpReadOptionDouble(group, "m_maxdatacolorval", m_maxdatacolorval);
}
