#pragma once
// The column lists of the coverage attribute tables by coverage type. A
// builder is a temporary: made over a table, it changes nothing until it is
// destroyed, when the table keeps its "ID" column and its rows and takes the
// builder's other columns in place of its own.
#include "shared/atttable/AttTable.h"

#include <functional>
#include <string>
#include <vector>

namespace cov {

constexpr int COL_ID = 0;

struct PtGsshaEnums {
    enum {
        COL_TYPE = 1,
        COL_LINK,
        COL_STRUCT,
        COL_HYDROOUTPUT,
        COL_SEDOUTPUT,
        COL_GWBC,
        COL_GWPUMPRATE,
        COL_GWPUMPRATETS,
        COL_OVERLANDBCTYPE,
        COL_VAROVERLANDBC,
        COL_CONSTOVERLANDBC,
        COL_SOLUTION,
        COL_OBSERVATION,
        COL_STREAMBCTYPE,
        COL_STREAMBC,
        COL_OV_DEPTH_OUT,
        COL_OV_WSE_OUT,
        COL_LINKAGE_OUTPUT,
    };
};

struct PtGsshaStDrainEnums {
    enum {
        COL_SJUNCNUM = 2,
        COL_SJUNCMANAREA,
        COL_SJUNCINLET,
        COL_WEIRLENGTH,
        COL_ORIFICEDIA,
        COL_STREAMBCTYPE,
        COL_STREAMBC,
        COL_HYDROOUTPUT,
        COL_OBSERVATION,
    };
};

struct ArcGsshaEnums {
    enum {
        COL_TYPE = 1,
        COL_LINK,
        COL_MANNING,
        COL_DEPTH,
        COL_WIDTH,
        COL_SIDESLOPE,
        COL_MAXCONVEY,
        COL_XSEC,
        COL_DEFINE_NUM_INTERP,
        COL_NUM_INTERP,
        COL_OVERBANK,
        COL_BACKWATER,
        COL_GEOM2,
        COL_MANNING2,
        COL_DEPTH2,
        COL_WIDTH2,
        COL_SIDESLOPE2,
        COL_MAXCONVEY2,
        COL_XSEC2,
        COL_DEFINE_NUM_INTERP2,
        COL_NUM_INTERP2,
        COL_OVERBANK2,
        COL_BACKWATER2,
        COL_MAXERODE,
        COL_EMBANK,
        COL_GWCOMPUTE,
        COL_SEDTHICK,
        COL_SEDHYDCONDUCT,
        COL_GWBC,
        COL_SOLUTION = 33,
    };
    enum ArcType { TYPE_GENERIC = 0, TYPE_STREAM, TYPE_TRAP, TYPE_XSEC, TYPE_EMBANK };
};

struct ArcGsshaStDrainEnums {
    enum {
        COL_TYPE = 1,
        COL_SLINK,
        COL_MANNING,
        COL_PIPETYPE,
        COL_PIPEDIAMHT,
        COL_PIPEWIDTH,
        COL_PIPECONDUCT,
        COL_DRAINSPACE,
        COL_PIPENODE_GUID,
        COL_PIPENODE_ATTS,
    };
    enum { TYPE_GENERIC = 0, TYPE_PIPE = 1 };
};

// The names of the culvert crossings that exist, in their order; empty until
// the crossings arrive.
std::function<std::vector<std::string>()> &covCulvertCrossingNamesHook();

class EAttTableBuilder {
  public:
    explicit EAttTableBuilder(zyl::EAttTable &a_table);
    EAttTableBuilder(const EAttTableBuilder &) = delete;
    EAttTableBuilder &operator=(const EAttTableBuilder &) = delete;
    virtual ~EAttTableBuilder();

  protected:
    void Add(const char *a_name, int a_type, int a_sheetKind,
             const std::vector<std::string> &a_options = {});

  private:
    zyl::EAttTable &m_table;
    std::vector<zyl::EColAtt> m_columns;
};

class EPtGssha : public EAttTableBuilder {
  public:
    explicit EPtGssha(zyl::EAttTable &a_table);
};

class EPtGsshaStDrain : public EAttTableBuilder {
  public:
    explicit EPtGsshaStDrain(zyl::EAttTable &a_table);
};

class EArcGssha : public EAttTableBuilder {
  public:
    explicit EArcGssha(zyl::EAttTable &a_table);
};

class EArcGsshaStDrain : public EAttTableBuilder {
  public:
    explicit EArcGsshaStDrain(zyl::EAttTable &a_table);
};

class EArcKv4 : public EAttTableBuilder {
  public:
    explicit EArcKv4(zyl::EAttTable &a_table);
};

class EPolyGssha : public EAttTableBuilder {
  public:
    explicit EPolyGssha(zyl::EAttTable &a_table) : EAttTableBuilder(a_table) {}
};

} // namespace cov
