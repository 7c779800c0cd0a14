#include "source/terrain/tin/tnTinInfo.h"

#include "source/properties/CDlgSelectionInfo.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr int kInfoOk = 1;

selInfoRow tiLengthRow(const std::string &label, double length) {
    std::string units;
    const double shown = tnLengthForInfo(length, units);
    return selInfoRow::SelInfoRowReal(1, label, shown, 2, units, true,
                                      std::numeric_limits<double>::lowest(),
                                      std::numeric_limits<double>::max());
}

selInfoRow tiCountRow(const std::string &label, int value) {
    return selInfoRow::SelInfoRow(2, label, value, "", true, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max());
}

// "(unit)"; built by appends, which GCC's string warnings take well.
std::string tnInfoUnitLabel(const std::string &unit) {
    std::string label(1, '(');
    label.append(unit).push_back(')');
    return label;
}

} // namespace

double tnLengthForInfo(double length, std::string &label) {
    label.clear();
    if (!CanConvertToDisplayUnits(displayDistanceUnits))
        return 0;
    std::string unit;
    const double converted = ConvertLengthToDisplayUnits(length, &unit);
    label = tnInfoUnitLabel(unit);
    return converted;
}

double tnAreaForInfo(double area, std::string &label) {
    label = tnInfoUnitLabel(GetAreaUnitsText(displayAreaUnits));
    if (!CanConvertToDisplayUnits(displayAreaUnits))
        return 0;
    return ConvertAreaToDisplayUnits(area, nullptr);
}

bool tnShowTinInfo(tinrecord *tin) {
    if (!tin)
        return false;
    double maxZ = 0, minZ = 0;
    if (const vertexrec *first = tin->vertices.head) {
        maxZ = minZ = first->z;
        for (const vertexrec *v = first; v; v = v->next) {
            maxZ = std::max(maxZ, v->z);
            minZ = std::min(minZ, v->z);
        }
    }
    double area = 0;
    for (const trianglerec *t = tin->triangles.head; t; t = t->next)
        area += trSignedArea(t);
    std::string areaUnits;
    const double shownArea = tnAreaForInfo(area, areaUnits);
    const Pt3d centroid = tnGetTinsCentroid(tin);

    std::vector<selInfoRow> rows = {
        selInfoRow::SelInfoRowText(3, "TIN name:", tin->name, "", false),
        tiCountRow("TIN ID:", tin->id),
        tiCountRow("Number vertices:", tin->vertices.count),
        tiCountRow("Number triangles:", tin->triangles.count),
        tiLengthRow("Max z:", maxZ),
        tiLengthRow("Min z:", minZ),
        selInfoRow::SelInfoRowReal(1, "TIN area:", shownArea, 5, areaUnits, true,
                                   std::numeric_limits<double>::lowest(),
                                   std::numeric_limits<double>::max()),
        tiLengthRow("Centroid,x:", centroid.x),
        tiLengthRow("Centroid,y:", centroid.y),
        tiLengthRow("Centroid,z:", centroid.z),
    };
    const auto &dialog = CDlgSelectionInfoHook();
    if (!dialog || dialog(rows) != kInfoOk)
        return false;
    if (rows.front().text != tin->name)
        tnSetTinName(tin, rows.front().text);
    return true;
}
