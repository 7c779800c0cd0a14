#include "source/Feature/CoverageAtts.h"

#include "Shared1/util/EGuidManager.h"
#include "Shared1/util/GuidText.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/coveragerec.h"
#include "shared/feature/fline.h"
#include "shared/general/gnStringToGuid.h"
#include "source/Feature/CoverageAttFunctions.h"
#include "source/Feature/CoverageType.h"

#include <map>

namespace cov {

namespace {

constexpr int kCovTypeGssha = 3;
constexpr int kCovTypeCulvert = 25;
constexpr int kCovTypeGsshaStormDrain = 28;

// Entries never move, so references to them last to the end of the run.
std::map<std::string, ECovAtts> &CovRegistry() {
    static std::map<std::string, ECovAtts> registry;
    return registry;
}

template <class Builder> void CovBuild(zyl::EAttTable &a_table) { Builder builder(a_table); }

void CovAddRowFor(zyl::EAttTable &a_table, int a_id) {
    if (!a_table.ColumnExists(COL_ID) || a_table.GetRowFromKey(COL_ID, a_id) >= 0)
        return;
    a_table.AddRow();
    a_table.SetCellData(a_table.GetNumRow() - 1, COL_ID, a_id);
}

template <class T>
bool CovGetCell(const zyl::EAttTable &a_table, int a_id, int a_column, T &a_value) {
    return a_table.ColumnExists(COL_ID) &&
           a_table.GetCellData(a_table.GetRowFromKey(COL_ID, a_id), a_column, a_value);
}

template <class T>
bool CovSetCell(zyl::EAttTable &a_table, int a_id, int a_column, const T &a_value) {
    return a_table.ColumnExists(COL_ID) &&
           a_table.SetCellData(a_table.GetRowFromKey(COL_ID, a_id), a_column, a_value);
}

} // namespace

ECovAtts::ECovAtts(const ECovAtts &a_other) {
    if (this == &a_other)
        return;
    m_ptNodes = a_other.m_ptNodes;
    m_arcs = a_other.m_arcs;
    m_polys = a_other.m_polys;
}

ECovAtts &ECovAtts::GetAtts(zyl::coveragerec *a_coverage) {
    zyl::coveragerec *coverage = feCoverageOrActive(a_coverage);
    if (!coverage || !coverage->atts || !coverage->guid) {
        // Emptied on every request, so that nothing written to it stays.
        static ECovAtts none;
        none.m_ptNodes = {};
        none.m_arcs = {};
        none.m_polys = {};
        return none;
    }
    const std::string key = gnGuidToString(coverage->guid->GetGuid()).ToStdString();
    auto [entry, made] = CovRegistry().try_emplace(key);
    if (made)
        entry->second.Init(coverage->atts->GetCoverageType());
    return entry->second;
}

ECovAtts &Atts(zyl::coveragerec *a_coverage) { return ECovAtts::GetAtts(a_coverage); }

zyl::coveragerec *ECovAtts::GetCoverage() const {
    for (const auto &[key, atts] : CovRegistry())
        if (&atts == this)
            return feFindCoverageByGuid(gnGuidFromString(key.c_str()), nullptr);
    return nullptr;
}

void ECovAtts::Init(int a_coverageType) {
    switch (a_coverageType) {
    case kCovTypeGssha:
        CovBuild<EPtGssha>(m_ptNodes);
        CovBuild<EArcGssha>(m_arcs);
        CovBuild<EPolyGssha>(m_polys);
        break;
    case kCovTypeCulvert:
        CovBuild<EAttTableBuilder>(m_ptNodes);
        CovBuild<EArcKv4>(m_arcs);
        CovBuild<EAttTableBuilder>(m_polys);
        break;
    case kCovTypeGsshaStormDrain:
        CovBuild<EPtGsshaStDrain>(m_ptNodes);
        CovBuild<EArcGsshaStDrain>(m_arcs);
        CovBuild<EAttTableBuilder>(m_polys);
        break;
    default:
        CovBuild<EAttTableBuilder>(m_ptNodes);
        CovBuild<EAttTableBuilder>(m_arcs);
        CovBuild<EAttTableBuilder>(m_polys);
        break;
    }
}

void ECovAtts::AddPtNode(const fnoderec *a_node) { CovAddRowFor(m_ptNodes, a_node->id); }

void ECovAtts::AddPoly(const fpolyrec *a_poly) { CovAddRowFor(m_polys, a_poly->id); }

void ECovAtts::AddArc(farcrec *a_arc) {
    if (!m_arcs.ColumnExists(COL_ID) || m_arcs.GetRowFromKey(COL_ID, a_arc->id) >= 0)
        return;
    CovAddRowFor(m_arcs, a_arc->id);
    const int type = feGetCoverageType(feCoverageOrActive(a_arc->coverage));
    if (type == kCovTypeCulvert) {
        SetDefaultCulvertArcType(a_arc);
        return;
    }
    if (type == kCovTypeGsshaStormDrain)
        SetArcAtt(a_arc->id, ArcGsshaStDrainEnums::COL_TYPE,
                  static_cast<int>(ArcGsshaStDrainEnums::TYPE_PIPE));
    SetGsshaPtNodeType(a_arc);
}

void ECovAtts::SetDefaultCulvertArcType(farcrec *a_arc) {
    SetArcAtt(a_arc->id, 1, feCurrentCulvertArcType(nullptr, false));
}

bool ECovAtts::GetPtNodeAtt(int a_id, int a_column, int &a_value) const {
    return CovGetCell(m_ptNodes, a_id, a_column, a_value);
}
bool ECovAtts::GetPtNodeAtt(int a_id, int a_column, double &a_value) const {
    return CovGetCell(m_ptNodes, a_id, a_column, a_value);
}
bool ECovAtts::SetPtNodeAtt(int a_id, int a_column, int a_value) {
    return CovSetCell(m_ptNodes, a_id, a_column, a_value);
}
bool ECovAtts::SetPtNodeAtt(int a_id, int a_column, double a_value) {
    return CovSetCell(m_ptNodes, a_id, a_column, a_value);
}
bool ECovAtts::GetArcAtt(int a_id, int a_column, int &a_value) const {
    return CovGetCell(m_arcs, a_id, a_column, a_value);
}
bool ECovAtts::GetArcAtt(int a_id, int a_column, double &a_value) const {
    return CovGetCell(m_arcs, a_id, a_column, a_value);
}
bool ECovAtts::GetArcAtt(int a_id, int a_column, CString &a_value) const {
    return CovGetCell(m_arcs, a_id, a_column, a_value);
}
bool ECovAtts::GetArcAtt(int a_id, int a_column, std::string &a_value) const {
    return CovGetCell(m_arcs, a_id, a_column, a_value);
}
bool ECovAtts::SetArcAtt(int a_id, int a_column, int a_value) {
    return CovSetCell(m_arcs, a_id, a_column, a_value);
}
bool ECovAtts::SetArcAtt(int a_id, int a_column, double a_value) {
    return CovSetCell(m_arcs, a_id, a_column, a_value);
}
bool ECovAtts::SetArcAtt(int a_id, int a_column, const CString &a_value) {
    return CovSetCell(m_arcs, a_id, a_column, a_value.GetString());
}
bool ECovAtts::SetArcAtt(int a_id, int a_column, const std::string &a_value) {
    return CovSetCell(m_arcs, a_id, a_column, a_value);
}
bool ECovAtts::SetArcAtt(int a_id, int a_column, ArcGsshaEnums::ArcType a_value) {
    return CovSetCell(m_arcs, a_id, a_column, static_cast<int>(a_value));
}

} // namespace cov

int feCurrentCulvertArcType(int *a_type, bool a_set) {
    static int current = 1;
    if (a_set && a_type)
        current = *a_type;
    return current;
}
