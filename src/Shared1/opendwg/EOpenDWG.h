#pragma once

#include "zylng/geometry/Pt.h"

#include <memory>

class GDALDataset;

namespace zyl {

// One CAD drawing, held by shared pointer. For now the drawing is what GDAL
// reads from a DXF file (its entities with their layers and styles), kept in
// memory, and it is written back as DXF; DWG and DXB are not written yet.
class EOpenDWG {
  public:
    EOpenDWG();
    ~EOpenDWG();
    EOpenDWG(const EOpenDWG &) = delete;
    EOpenDWG &operator=(const EOpenDWG &) = delete;

    // Replaces the drawing with the file's. On failure the information
    // message "There was an error loading the CAD file" is shown and the
    // drawing held before stays.
    bool ReadDatabase(const char *a_path);

    // Writes the drawing in the format the extension names ("dxf"; exact
    // case), replacing the file. Other extensions answer false without a
    // message; failures to write show an error message.
    bool Save(const char *a_filename);

    // The box over every entity of the drawing; false for a drawing without
    // entities (or none read).
    bool GetExtents(Pt3d &a_min, Pt3d &a_max) const;

  private:
    struct DatabaseCloser {
        void operator()(GDALDataset *a_database) const;
    };
    std::unique_ptr<GDALDataset, DatabaseCloser> m_pDb;
};

} // namespace zyl
