#pragma once

#include "Shared1/latlon/LaCoordinateSystem.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace zyl {

namespace transformer {
class Points;
}

// The coordinate-system interface every data object with coordinates owns:
// the object's own system, the transformer from it to the current display
// system, and signals for changes of the system and of its units. Every live
// interface follows changes of the current display system.
class LaICoordSys {
  public:
    LaICoordSys();
    virtual ~LaICoordSys();
    LaICoordSys(const LaICoordSys &) = delete;
    LaICoordSys &operator=(const LaICoordSys &) = delete;

    // Brings the object's coordinates into the current display system.
    virtual void UpdateDisplayCoords() {}
    // The text that reports a failed reprojection of the object.
    virtual std::string ReprojectErrorText() { return {}; }

    LaCoordinateSystem *CoordSys();
    void ChangeCoordSys(const LaCoordinateSystem &a_system);
    bool HasCoordSys() const;
    bool IsSameAsCurrent() const;
    bool IsCompatibleWithCurrent() const;
    std::shared_ptr<transformer::Points> GetDisplayTransform();
    void UpdateDisplayTransform();

    boost::signals2::signal<void()> &ChangedSignal();
    boost::signals2::signal<void()> &UnitsChangedSignal();

    struct impl;

  protected:
    // Reprojection failures reach the owner as exceptions.
    void SetRethrow(bool a_rethrow);

  private:
    std::shared_ptr<impl> m_impl;
};

// While one lives, new data objects do not adopt the current global system;
// readers that create several objects hold one.
class LaAdoptCurrentPauser {
  public:
    LaAdoptCurrentPauser();
    ~LaAdoptCurrentPauser();
    LaAdoptCurrentPauser(const LaAdoptCurrentPauser &) = delete;
    LaAdoptCurrentPauser &operator=(const LaAdoptCurrentPauser &) = delete;

    static bool Paused();
};

} // namespace zyl
