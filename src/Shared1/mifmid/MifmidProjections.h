#pragma once

#include "Shared1/latlon/GmProjection.h"
#include "zylng/geometry/Pt.h"

#include <string>

namespace zyl {

class LaCoordinateSystem;

// Conversions between MapInfo CoordSys clauses (the text after "CoordSys "
// on a MIF header line) and coordinate systems. Real-world projections go
// through the GIS engine; local systems are NonEarth clauses.
class MifmidProjections {
  public:
    // True when the engine gave a projection; a_projection is written only then.
    bool MifStringToProjection(const std::string &a_clause, GmProjection &a_projection) const;
    // The engine's clause for the projection with the caller's bounds.
    bool ProjectionToMifString(const GmProjection &a_projection, const Pt2<double> &a_min,
                               const Pt2<double> &a_max, std::string &a_clause) const;
    // A clause with a real-world projection makes a_system global, a
    // "NonEarth" clause makes it local; false (a_system unchanged) otherwise.
    bool MifStringToCoordSys(const std::string &a_clause, LaCoordinateSystem &a_system) const;
    bool CoordSysToMifString(const LaCoordinateSystem &a_system, const Pt2<double> &a_min,
                             const Pt2<double> &a_max, std::string &a_clause) const;
    // True when the line holds "CoordSys "; a_clause is then what follows it.
    bool CoordSysFromLine(const std::string &a_line, std::string &a_clause) const;
    // Copies a MIF file with its first CoordSys line made for a_system. 0
    // when it was written so; 7 when no clause could be made (nothing is
    // written) or the source has no CoordSys line (a plain copy is written).
    // The source may be the target.
    int WriteMifWithCoordSys(const std::string &a_sourcePath, const std::string &a_targetPath,
                             const LaCoordinateSystem &a_system, const Pt2<double> &a_min,
                             const Pt2<double> &a_max) const;
};

} // namespace zyl
