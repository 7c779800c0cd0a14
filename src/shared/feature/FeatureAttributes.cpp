#include "shared/feature/FeatureAttributes.h"

#include "shared/feature/coveragerec.h"

#include <memory>

FeatureAttributeHooks &feAttributeHooks() {
    static FeatureAttributeHooks hooks;
    return hooks;
}

int &feDefaultArcType() {
    static int type = 0;
    return type;
}

bool feIsStreamArcType(int a_type) {
    switch (a_type) {
    case 1:
    case 3:
    case 8:
    case 12:
    case 13:
    case 30:
    case 31:
    case 44:
    case 45:
        return true;
    default:
        return false;
    }
}

bool feIsLakeType(int a_type) { return a_type == 32; }

void feInitializeCoverageAttributes(zyl::coveragerec *a_coverage, int a_type) {
    a_coverage->atts = std::make_shared<fcoverageattrec>();
    a_coverage->atts->coverageType = a_type;
}

void feSetNewArcType(farcrec *a_arc, zyl::coveragerec *a_coverage) {
    a_arc->atts->type = feDefaultArcType();
    if (auto &hook = feAttributeHooks().setNewArcType)
        hook(a_arc, a_coverage);
}

void feCreateArcAtts(farcrec *a_newArc, const farcrec *a_from) {
    a_newArc->atts = std::make_shared<farcattrec>(*a_from->atts);
}

void feRemoveArcAtts(farcrec *a_arc) {
    if (auto &hook = feAttributeHooks().removeArcAtts)
        hook(a_arc);
}

void feRemoveArcLinks(farcrec *a_arc, zyl::coveragerec *a_coverage) {
    if (auto &hook = feAttributeHooks().removeArcLinks)
        hook(a_arc, a_coverage);
}

void feRemoveNodeAtts(fpointrec *a_point, zyl::coveragerec *a_coverage) {
    if (auto &hook = feAttributeHooks().removeNodeAtts)
        hook(a_point, a_coverage);
}

void feSetNewFpointType(zyl::coveragerec *a_coverage, fpointrec *a_point, char a_kind) {
    if (auto &hook = feAttributeHooks().setNewFpointType)
        hook(a_coverage, a_point, a_kind);
}

void feInitPolyAtts(fpolyrec *a_poly, zyl::coveragerec *a_coverage) {
    if (auto &hook = feAttributeHooks().initPolyAtts)
        hook(a_poly, a_coverage);
}

void feReleasePolyAtts(fpolyrec *a_poly, zyl::coveragerec *a_coverage) {
    if (auto &hook = feAttributeHooks().releasePolyAtts)
        hook(a_poly, a_coverage);
}

void feTakePolyAtts(fpolyrec *a_new, fpolyrec *a_old) {
    if (auto &hook = feAttributeHooks().takePolyAtts)
        hook(a_new, a_old);
}

void feInitArcGroupAtts(farcgrouprec *a_group, zyl::coveragerec *a_coverage) {
    if (auto &hook = feAttributeHooks().initArcGroupAtts)
        hook(a_group, a_coverage);
}

void feCopyPointAtts(fpointrec *a_new, const fpointrec *a_old) {
    if (auto &hook = feAttributeHooks().copyPointAtts)
        hook(a_new, a_old);
}

void feMergeNodeAtts(fpointrec *a_survivor, fpointrec *a_absorbed) {
    if (auto &hook = feAttributeHooks().mergeNodeAtts)
        hook(a_survivor, a_absorbed);
}

bool feCheckStreamArcDownstream(farcrec *a_arc, int a_skip, bool a_showMessage, int a_restoreType) {
    if (auto &hook = feAttributeHooks().checkStreamArcDownstream)
        return hook(a_arc, a_skip, a_showMessage, a_restoreType);
    return true;
}
