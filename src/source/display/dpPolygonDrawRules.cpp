#include "source/display/dpPolygonDrawRules.h"

#include "Shared1/graphics/displayattribute.h"
#include "Shared1/util/StringPrintf.h"
#include "shared/feature/FeatureAttributes.h"
#include "shared/graphics/grReservedColors.h"
#include "shared/xsection/xsAreaPropertyMaterials.h"
#include "source/Hydrology/HydroTree.h"
#include "source/Hydrology/LsLandTables.h"
#include "source/Hydrology/tiModelType.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpFeatureDisplayAttributes.h"
#include "source/display/dpSoilLandMaps.h"

#include <cmath>
#include <map>

namespace {

constexpr int kPolyPaintRed = 6;
constexpr int kPolyPaintBlack = 1;
constexpr int kPolyPaintBlue = 12;
constexpr int kPolygonModratModelType = 4;

zyl::Color4 PolyPaintReserved(int index) { return grReservedColorRGB(index); }

template <typename Value> std::string PolyLabelFormat(const char *format, Value value) {
    std::string text;
    StringPrintf(text, format, PrintfArg(value));
    return text;
}

// The attribute of a polygon kind in the coverages that keep kinds, when
// shown; none otherwise.
zyl::displayattribute *PolyKindAttribute(int kind) {
    zyl::displayattribute *attribute = nullptr;
    if (kind == 0)
        attribute = &g_genericpolyatt;
    else if (kind == 1)
        attribute = &g_boundaryfeatureatt;
    else if (kind == 2 || kind == 4)
        attribute = &g_lakepolyatt;
    return attribute && attribute->on ? attribute : nullptr;
}

void PaintDrainagePoly(const fpolyrec &poly, dpPolygonPaint &paint) {
    const int kind = poly.atts->kind;
    paint.attribute = PolyKindAttribute(kind);
    paint.drawn = paint.attribute != nullptr;
    if (kind != 1 || !paint.drawn)
        return;
    const std::shared_ptr<DrainageUnit> basin = poly.atts->basin.lock();
    if (!basin)
        return;
    zyl::Color4 colour;
    tiGetBasinColor(*basin, colour);
    paint.colour = colour;
    paint.stipple = g_displaydembasinpatterns;
    paint.pattern = g_displaydembasinpatterns ? tiGetBasinPattern(*basin) : 0;
}

// A land use or soil id found in its map and shown gives the entry; else
// none.
const zyl::displayattribute *ShownMapEntry(const std::map<std::int32_t, zyl::displayattribute> &map,
                                           int id) {
    if (id < 0)
        return nullptr;
    const auto found = map.find(id);
    return found != map.end() && found->second.on ? &found->second : nullptr;
}

void PaintIdMapPoly(int id, bool soil, dpPolygonPaint &paint) {
    const zyl::displayattribute *entry = ShownMapEntry(soil ? dpSoilTypeMap() : dpLandUseMap(), id);
    paint.drawn = true;
    paint.attribute = &g_genericpolyatt;
    paint.colour = entry ? entry->color : PolyPaintReserved(kPolyPaintRed);
    if (soil) {
        paint.stipple = true;
        paint.pattern = entry ? entry->u.kind5.first : 0;
    }
}

void PaintAreaPropertyPoly(const fpolyrec &poly, bool outline, dpPolygonPaint &paint) {
    if (!poly.atts->materialref || poly.atts->kind != 1)
        return;
    const xsAreaPropertyMaterial *material = xsFindAreaPropertyMaterial(poly.atts->zoneid);
    if (!material)
        return;
    paint.drawn = true;
    paint.colour = material->color;
    if (outline) {
        paint.attribute = &g_genericpolyatt;
        return;
    }
    paint.stipple = true;
    paint.pattern = material->pattern;
}

void PaintActivePoly(const fpolyrec &poly, int coverageType, bool outline, dpPolygonPaint &paint) {
    switch (coverageType) {
    case 0:
    case 3:
        PaintDrainagePoly(poly, paint);
        return;
    case 1:
        PaintIdMapPoly(poly.atts->landuseid, false, paint);
        return;
    case 2:
        PaintIdMapPoly(poly.atts->soilid, true, paint);
        return;
    case 4:
        paint.drawn = true;
        paint.attribute = &g_genericpolyatt;
        paint.colour = PolyPaintReserved(dpRunoffCoefficientColorIndex(poly.atts->value, outline));
        return;
    case 22:
        PaintAreaPropertyPoly(poly, outline, paint);
        return;
    default:
        break;
    }
    if (outline && coverageType >= 6 && coverageType <= 21)
        return;
    paint.drawn = true;
    paint.attribute = &g_genericpolyatt;
    if (coverageType == 13)
        paint.colour = PolyPaintReserved(kPolyPaintBlue);
    else if (coverageType == 5 && outline)
        paint.colour = PolyPaintReserved(kPolyPaintBlack);
}

} // namespace

dpPolygonPaint dpChoosePolygonPaint(const fpolyrec &poly, int coverageType, bool activeCoverage,
                                    bool outline) {
    dpPolygonPaint paint;
    if (!poly.atts)
        return paint;
    if (!activeCoverage) {
        paint.attribute = PolyKindAttribute(poly.atts->kind);
        paint.drawn = paint.attribute != nullptr;
        paint.inactiveColour = true;
        return paint;
    }
    PaintActivePoly(poly, coverageType, outline, paint);
    return paint;
}

int dpRunoffCoefficientColorIndex(double value, bool outline) {
    static constexpr int kRunoffPalette[15] = {5,  15, 12, 3,  6,  4,  5, 10,
                                               11, 12, 13, 14, 16, 17, 19};
    const double scaled = std::trunc(outline ? 15 * value : value);
    // A negative or huge value from a file still picks a colour of the
    // palette.
    const double position = std::isfinite(scaled) ? std::fmod(scaled, 15.0) : 0.0;
    const int index = static_cast<int>(position < 0 ? position + 15 : position);
    return kRunoffPalette[index % 15];
}

std::string dpPolygonLabelText(const fpolyrec &poly, int coverageType) {
    const fpolyattrec *atts = poly.atts.get();
    const bool modrat = tiGetCurrentModelType() == kPolygonModratModelType;
    if (atts) {
        switch (coverageType) {
        case 6:
            return atts->name;
        case 7:
            return PolyLabelFormat("%d", atts->zoneid);
        case 2:
            if (modrat)
                return PolyLabelFormat("%d", atts->soilid);
            break;
        case 1:
            if (modrat) {
                const std::shared_ptr<LsLandUse> land = LsGetLandById(atts->landuseid);
                return PolyLabelFormat("%1.2lf", land ? land->value : atts->value);
            }
            break;
        case 14:
        case 15:
            return PolyLabelFormat("%d", atts->linkedid ? *atts->linkedid : poly.id);
        default:
            break;
        }
    }
    return PolyLabelFormat("%d", poly.id);
}
