#include "source/Feature/CoverageAttsUpkeep.h"

#include "shared/feature/FeatureAttributes.h"
#include "shared/feature/fline.h"
#include "source/Feature/CoverageAtts.h"
#include "source/Feature/CoverageType.h"

namespace cov {

namespace {

bool &CovAttsDisabledFlag() {
    static bool disabled = false;
    return disabled;
}

// A feature without a coverage has no rows (never the active coverage's).
void CovRemoveRow(zyl::coveragerec *a_coverage, zyl::EAttTable &(ECovAtts::*a_table)(), int a_id) {
    if (AttsDisabled() || !a_coverage)
        return;
    zyl::EAttTable &table = (Atts(a_coverage).*a_table)();
    if (!table.ColumnExists(COL_ID))
        return;
    const int row = table.GetRowFromKey(COL_ID, a_id);
    if (row >= 0)
        table.DeleteRows(row, -1);
}

[[maybe_unused]] const bool kCovUpkeepInstalled = [] {
    FeatureAttributeHooks &hooks = feAttributeHooks();
    hooks.setNewFpointType = [](zyl::coveragerec *a_coverage, fpointrec *a_point, char a_kind) {
        if (!a_point->node)
            return;
        if (a_kind == 'p' && a_point->node->atts)
            a_point->node->atts->type = feNewPointType();
        if (!AttsDisabled() && a_coverage)
            Atts(a_coverage).AddPtNode(a_point->node);
    };
    hooks.setNewArcType = [](farcrec *a_arc, zyl::coveragerec *a_coverage) {
        if (!AttsDisabled() && a_coverage)
            Atts(a_coverage).AddArc(a_arc);
    };
    hooks.initPolyAtts = [](fpolyrec *a_poly, zyl::coveragerec *a_coverage) {
        if (!AttsDisabled() && a_coverage)
            Atts(a_coverage).AddPoly(a_poly);
    };
    hooks.removeNodeAtts = [](fpointrec *a_point, zyl::coveragerec *a_coverage) {
        if (a_point->node)
            CovRemoveRow(a_coverage, &ECovAtts::PtNodes, a_point->node->id);
    };
    hooks.removeArcAtts = [](farcrec *a_arc) {
        CovRemoveRow(a_arc->coverage, &ECovAtts::Arcs, a_arc->id);
    };
    hooks.releasePolyAtts = [](fpolyrec *a_poly, zyl::coveragerec *a_coverage) {
        CovRemoveRow(a_coverage, &ECovAtts::Polys, a_poly->id);
    };
    return true;
}();

} // namespace

bool AttsDisabled() { return CovAttsDisabledFlag(); }
void SetAttsDisabled(bool a_disabled) { CovAttsDisabledFlag() = a_disabled; }

} // namespace cov
