#pragma once

struct scatterrec;
struct tinrecord;

namespace zyl {
class coveragerec;
class LaCoordinateSystem;
} // namespace zyl

// Edit > Reproject: converts every kind of project data from the system the
// user names to the one picked and makes that the display system.
void ReprojectProjectData();
// The main frame's command.
void RunReprojectAll();

// The conversions of one object from one system to another.
void ReprojectTin(tinrecord *a_tin, const zyl::LaCoordinateSystem &a_from,
                  const zyl::LaCoordinateSystem &a_to);
void ReprojectCoverage(zyl::coveragerec *a_coverage, const zyl::LaCoordinateSystem &a_from,
                       const zyl::LaCoordinateSystem &a_to);
void ReprojectScatterSet(scatterrec *a_set, const zyl::LaCoordinateSystem &a_from,
                         const zyl::LaCoordinateSystem &a_to);
void ReprojectSchematicIcons(const zyl::LaCoordinateSystem &a_from,
                             const zyl::LaCoordinateSystem &a_to);
void ReprojectTreeIcons(const zyl::LaCoordinateSystem &a_from, const zyl::LaCoordinateSystem &a_to);

// The explorer's conversions of one object from its own system into the one
// the user picks. With a_ask false the coverage goes between the given
// systems without a dialog; with a_refresh false the view is left alone.
// True when the coverage was converted.
bool ReprojectCoverageObject(zyl::coveragerec *a_coverage, zyl::LaCoordinateSystem &a_from,
                             zyl::LaCoordinateSystem &a_to, bool a_ask, bool a_refresh);
void ReprojectTinObject(tinrecord *a_tin);
void ReprojectScatterSetObject(scatterrec *a_set);
