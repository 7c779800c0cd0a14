#pragma once
// The attribute side of feature objects. The records and the row upkeep of
// the coverage attribute tables belong to the attribute subsystem; until it
// arrives, the feature operations reach it through one table of hooks that
// starts empty (an empty hook does nothing). The arc type and the stream and
// lake tests are ours.
#include "shared/feature/fline.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zyl {
class coveragerec;
class EDataSet;
class EGuidHolder;
} // namespace zyl
class HydroTree;
struct DrainageUnit;
struct Terminus;
struct flStreamSegment;

struct EPointCalcGuids;
struct EArcCalcGuids;

struct fnodeattrec {
    int type = 0;
    // The calculators a drainage point links to; null when it links to none.
    std::shared_ptr<EPointCalcGuids> calcGuids;
    // A storm-drain node that joins superlinks.
    bool superjunction = false;
    // A rain gage's rainfall dataset; empty when it has none.
    std::shared_ptr<zyl::EDataSet> dataset;
    // The hydrologic-tree outlet an outlet point (type 5) stands for; empty
    // when none.
    std::weak_ptr<Terminus> outlet;
    // Releases the model-specific parts the mask selects (127: all).
    void ClearModelAtts(int /*a_mask*/) {}
};

struct farcattrec {
    int type = 0;
    // The calculators a stream arc links to; null when it links to none.
    std::shared_ptr<EArcCalcGuids> calcGuids;
    // The id of the cross section the arc is linked to; none when unlinked.
    std::optional<int> crossSectionId;
    // The flag of a 1D-Hyd centerline's record; none without a record.
    std::optional<int> centerlineFlag;
    // A GSSHA storm-drain arc's inlet code per interior vertex, in order.
    std::vector<int> stormDrainInlets;
    // A stream arc's data from the drainage computation; none before it.
    std::shared_ptr<flStreamSegment> streamSegment;
};

struct fpolyattrec {
    // 0 generic, 1 drainage boundary, 2 and 4 lake.
    int kind = 0;
    // The polygon's value (a runoff coefficient, a land use's value).
    double value = 0.0;
    // The zone the polygon stands for (an area property's material, a DPA
    // zone).
    int zoneid = 0;
    // An area property polygon refers to a material by its zone id.
    bool materialref = false;
    // The name of a rainfall zone.
    std::string name;
    // The id of the CE-QUAL-W2 branch or segment the polygon is linked to;
    // none when unlinked.
    std::optional<int> linkedid;
    // The hydrologic-tree basin the polygon stands for; empty when none.
    std::weak_ptr<DrainageUnit> basin;
    // The material id of the model the polygon belongs to.
    int material = 0;
    // The land use id of a Land Use coverage's polygon and the soil id of a
    // Soil Type coverage's polygon; negative means no data.
    int landuseid = 0;
    int soilid = 1;
    // The rational method calculator a basin polygon links to; null when
    // it takes part in none.
    std::shared_ptr<zyl::EGuidHolder> rationalCalc;
};

struct farcgroupattrec {};

// The coverage's attribute record: its type decides its attributes.
struct fcoverageattrec {
    int coverageType = -1;
    // A Drainage coverage's tree.
    std::shared_ptr<HydroTree> tree;
    int GetCoverageType() const { return coverageType; }
};

// Replaceable hooks of the coverage attribute tables.
struct FeatureAttributeHooks {
    std::function<void(fpointrec *, zyl::coveragerec *)> removeNodeAtts;
    std::function<void(farcrec *)> removeArcAtts;
    std::function<void(farcrec *, zyl::coveragerec *)> removeArcLinks;
    std::function<void(fpolyrec *, zyl::coveragerec *)> initPolyAtts;
    std::function<void(fpolyrec *, zyl::coveragerec *)> releasePolyAtts;
    std::function<void(fpolyrec *, fpolyrec *)> takePolyAtts;
    std::function<void(farcgrouprec *, zyl::coveragerec *)> initArcGroupAtts;
    std::function<void(zyl::coveragerec *, fpointrec *, char)> setNewFpointType;
    std::function<void(farcrec *, zyl::coveragerec *)> setNewArcType;
    std::function<void(fpointrec *, const fpointrec *)> copyPointAtts;
    std::function<void(fpointrec *, fpointrec *)> mergeNodeAtts;
    // False when the arc had to get its type back (several downstream
    // segments, or a loop).
    std::function<bool(farcrec *, int, bool, int)> checkStreamArcDownstream;
};
FeatureAttributeHooks &feAttributeHooks();

// The arc type new arcs get.
int &feDefaultArcType();

bool feIsStreamArcType(int a_type);
bool feIsLakeType(int a_type);

void feInitializeCoverageAttributes(zyl::coveragerec *a_coverage, int a_type);
void feSetNewArcType(farcrec *a_arc, zyl::coveragerec *a_coverage);
// The new arc takes the other arc's type and type-specific records.
void feCreateArcAtts(farcrec *a_newArc, const farcrec *a_from);
void feRemoveArcAtts(farcrec *a_arc);
void feRemoveArcLinks(farcrec *a_arc, zyl::coveragerec *a_coverage);
void feRemoveNodeAtts(fpointrec *a_point, zyl::coveragerec *a_coverage);
void feSetNewFpointType(zyl::coveragerec *a_coverage, fpointrec *a_point, char a_kind);
void feInitPolyAtts(fpolyrec *a_poly, zyl::coveragerec *a_coverage);
void feReleasePolyAtts(fpolyrec *a_poly, zyl::coveragerec *a_coverage);
// The new polygon completes its record and takes the old one's values.
void feTakePolyAtts(fpolyrec *a_new, fpolyrec *a_old);
void feInitArcGroupAtts(farcgrouprec *a_group, zyl::coveragerec *a_coverage);
void feCopyPointAtts(fpointrec *a_new, const fpointrec *a_old);
void feMergeNodeAtts(fpointrec *a_survivor, fpointrec *a_absorbed);
bool feCheckStreamArcDownstream(farcrec *a_arc, int a_skip, bool a_showMessage, int a_restoreType);
