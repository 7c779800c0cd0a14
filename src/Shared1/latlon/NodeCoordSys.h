#pragma once

#include "Shared1/latlon/LaICoordSys.h"
#include "zylng/geometry/Pt.h"

#include <map>
#include <memory>
#include <vector>

namespace zyl::latlon {

// The coordinate-system holder of a data object whose locations are a list
// of points (coverages, scatter sets, TINs). The object's points are always
// in the current display system; while its own system differs, the holder
// keeps the native coordinates and derives the displayed ones from them.
class NodeCoordSys : public LaICoordSys {
  public:
    NodeCoordSys();
    ~NodeCoordSys() override;

    void UpdateDisplayCoords() override;
    std::string ReprojectErrorText() override;
    virtual std::string Description() = 0;
    // Called after the holder has changed the object's coordinates.
    virtual void CoordsChanged() = 0;
    virtual void SaveNativeCoords() = 0;
    virtual void RestoreNativeCoords() = 0;
    virtual void TransformCoords(const std::shared_ptr<transformer::Points> &a_transform) = 0;

    bool ApplyDisplayTransform(const std::shared_ptr<transformer::Points> &a_transform);
    bool TryTransformCoords(const std::shared_ptr<transformer::Points> &a_transform);
    // Converts the native coordinates into the system for good and makes it
    // the object's own.
    void ReprojectTo(const LaCoordinateSystem &a_system);
    // An editing transform of the native coordinates.
    void ApplyTransform(const std::shared_ptr<transformer::Points> &a_transform);
    bool DropDisplayCoords();
    bool HasSavedCoords() const;
    void GetSavedCoords(std::vector<Pt3d> &a_coords) const;
    void SetSavedCoords(const std::vector<Pt3d> &a_coords);

    // The object holds its native coordinates until EndNativeCoords; false
    // (and nothing changes) when it already does.
    bool BeginNativeCoords();
    // Displays the object again: from the kept displayed coordinates when
    // the native ones were left as they were, else derived anew from the
    // edited native ones.
    void EndNativeCoords();

  private:
    struct impl;
    std::shared_ptr<impl> m_impl;
};

} // namespace zyl::latlon

namespace zyl {

// Bracket for code that must see an object's native coordinates (writers of
// project and map files, editing that rebuilds the object's locations).
class NativeCoordinatesScope {
  public:
    explicit NativeCoordinatesScope(std::shared_ptr<latlon::NodeCoordSys> a_holder);
    ~NativeCoordinatesScope();
    NativeCoordinatesScope(const NativeCoordinatesScope &) = delete;
    NativeCoordinatesScope &operator=(const NativeCoordinatesScope &) = delete;

  private:
    std::shared_ptr<latlon::NodeCoordSys> m_holder;
    bool m_applied = false;
};

} // namespace zyl
