#pragma once

namespace zyl {
class coveragerec;
class EGenericfile;
namespace dem {
class demrecord;
}
} // namespace zyl

// The box over every kind of positioned data of the project; false, and all
// four extents 0, when nothing was found. The switches: images count only
// when at least two are loaded; the hydrologic tree is left out; online map
// layers are left out.
bool GetProjectDataExtents(double *a_xMin, double *a_xMax, double *a_yMin, double *a_yMax,
                           const unsigned char *a_ignoreLoneImage, const unsigned char *a_skipTree,
                           const unsigned char *a_skipOnlineImages);
// Widens the box by the coverage's nodes and points; false for none or a
// coverage without either.
bool GetCoverageExtents(const zyl::coveragerec *a_coverage, double &a_xMin, double &a_xMax,
                        double &a_yMin, double &a_yMax);
// Widens the box by the active 2-D grid's extents.
void AddActiveGridExtents(double &a_xMin, double &a_xMax, double &a_yMin, double &a_yMax);
void AddDemExtents(double &a_xMin, double &a_xMax, double &a_yMin, double &a_yMax,
                   const zyl::dem::demrecord &a_dem);
// Whether both corners of the layer's extents lie within geographic ranges
// (|x| <= 180, |y| <= 90).
bool IsGeographicGisLayer(const zyl::EGenericfile *a_layer);

// Set while a map-data download of a modelling wizard runs.
extern unsigned char wizardMapImport;
void SetWizardMapImportFlag(const unsigned char *a_flag);
