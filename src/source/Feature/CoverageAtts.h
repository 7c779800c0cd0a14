#pragma once
// The attribute tables of a coverage: points and nodes, arcs, polygons, each
// with one row per feature keyed by its id in the indexed column "ID". One
// process-wide registry, keyed by the text of the coverage's GUID, holds them.
#include "shared/atttable/AttTable.h"
#include "source/Feature/CovAttTableBuilders.h"

#include <string>

namespace zyl {
class coveragerec;
}
struct fnoderec;
struct farcrec;
struct fpolyrec;

namespace cov {

class ECovAtts {
  public:
    ECovAtts() = default;
    ECovAtts(const ECovAtts &a_other);
    ECovAtts &operator=(const ECovAtts &) = delete;
    virtual ~ECovAtts() = default;

    // The coverage's entry (null: the active coverage), made and built for
    // its type on first request. Without a usable coverage, an empty entry
    // that belongs to none.
    static ECovAtts &GetAtts(zyl::coveragerec *a_coverage = nullptr);
    // Null when this is no registry entry or its coverage is gone.
    zyl::coveragerec *GetCoverage() const;

    zyl::EAttTable &PtNodes() { return m_ptNodes; }
    zyl::EAttTable &Arcs() { return m_arcs; }
    zyl::EAttTable &Polys() { return m_polys; }

    // The columns of the coverage type; rows and ids stay.
    void Init(int a_coverageType);
    // A row for the feature's id unless the table holds it already.
    void AddPtNode(const fnoderec *a_node);
    void AddArc(farcrec *a_arc);
    void AddPoly(const fpolyrec *a_poly);
    void SetDefaultCulvertArcType(farcrec *a_arc);

    // By feature id; false when the id has no row or the column does not
    // hold the value's type.
    bool GetPtNodeAtt(int a_id, int a_column, int &a_value) const;
    bool GetPtNodeAtt(int a_id, int a_column, double &a_value) const;
    bool SetPtNodeAtt(int a_id, int a_column, int a_value);
    bool SetPtNodeAtt(int a_id, int a_column, double a_value);
    bool GetArcAtt(int a_id, int a_column, int &a_value) const;
    bool GetArcAtt(int a_id, int a_column, double &a_value) const;
    bool GetArcAtt(int a_id, int a_column, CString &a_value) const;
    bool GetArcAtt(int a_id, int a_column, std::string &a_value) const;
    bool SetArcAtt(int a_id, int a_column, int a_value);
    bool SetArcAtt(int a_id, int a_column, double a_value);
    bool SetArcAtt(int a_id, int a_column, const CString &a_value);
    bool SetArcAtt(int a_id, int a_column, const std::string &a_value);
    bool SetArcAtt(int a_id, int a_column, ArcGsshaEnums::ArcType a_value);

  private:
    zyl::EAttTable m_ptNodes;
    zyl::EAttTable m_arcs;
    zyl::EAttTable m_polys;
};

ECovAtts &Atts(zyl::coveragerec *a_coverage = nullptr);

} // namespace cov

// The culvert arc type given to new arcs (1 roadway, 2 culvert crossing,
// 3 tailwater, 4 upstream channel centerline); a_set stores *a_type first.
int feCurrentCulvertArcType(int *a_type, bool a_set);
