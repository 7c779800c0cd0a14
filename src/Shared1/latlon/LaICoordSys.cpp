#include "Shared1/latlon/LaICoordSys.h"

#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/latlon/Transformers.h"

namespace zyl {

namespace {
int g_adoptPausers = 0;
} // namespace

struct LaICoordSys::impl {
    std::shared_ptr<LaCoordinateSystem> m_coordSys = std::make_shared<LaCoordinateSystem>();
    std::shared_ptr<transformer::Points> m_transform;
    boost::signals2::scoped_connection m_connection;
    LaICoordSys *m_owner = nullptr;
    bool m_rethrow = false;
    boost::signals2::signal<void()> m_changedSignal;
    boost::signals2::signal<void()> m_unitsChangedSignal;
};

LaICoordSys::LaICoordSys() : m_impl(std::make_shared<impl>()) {
    m_impl->m_owner = this;
    m_impl->m_connection = LaGetLatlon().ConnectCurrentChanged([this] {
        UpdateDisplayTransform();
        UpdateDisplayCoords();
    });
    if (!LaAdoptCurrentPauser::Paused() && LaLatlon::CurrentCoordSys().IsGlobalProjection())
        *m_impl->m_coordSys = LaLatlon::CurrentCoordSys();
}

LaICoordSys::~LaICoordSys() = default;

LaCoordinateSystem *LaICoordSys::CoordSys() { return m_impl->m_coordSys.get(); }

void LaICoordSys::ChangeCoordSys(const LaCoordinateSystem &a_system) {
    if (a_system == *m_impl->m_coordSys)
        return;
    int16_t oldUnits = m_impl->m_coordSys->HorizUnits();
    int16_t newUnits = a_system.HorizUnits();
    *m_impl->m_coordSys = a_system;
    UpdateDisplayTransform();
    UpdateDisplayCoords();
    m_impl->m_changedSignal();
    if (oldUnits != newUnits)
        m_impl->m_unitsChangedSignal();
}

bool LaICoordSys::HasCoordSys() const { return m_impl->m_coordSys->GetProjected(); }

bool LaICoordSys::IsSameAsCurrent() const {
    return !HasCoordSys() || *m_impl->m_coordSys == LaLatlon::CurrentCoordSys();
}

bool LaICoordSys::IsCompatibleWithCurrent() const {
    return !HasCoordSys() || m_impl->m_coordSys->IsGlobalProjection() ==
                                 LaLatlon::CurrentCoordSys().IsGlobalProjection();
}

std::shared_ptr<transformer::Points> LaICoordSys::GetDisplayTransform() {
    if (!m_impl->m_transform)
        UpdateDisplayTransform();
    return m_impl->m_transform;
}

void LaICoordSys::UpdateDisplayTransform() {
    m_impl->m_transform.reset();
    m_impl->m_transform = transformer::MakeTransform(
        *m_impl->m_coordSys, LaLatlon::CurrentCoordSys(), m_impl->m_rethrow);
}

boost::signals2::signal<void()> &LaICoordSys::ChangedSignal() { return m_impl->m_changedSignal; }

boost::signals2::signal<void()> &LaICoordSys::UnitsChangedSignal() {
    return m_impl->m_unitsChangedSignal;
}

void LaICoordSys::SetRethrow(bool a_rethrow) { m_impl->m_rethrow = a_rethrow; }

LaAdoptCurrentPauser::LaAdoptCurrentPauser() { ++g_adoptPausers; }

LaAdoptCurrentPauser::~LaAdoptCurrentPauser() { --g_adoptPausers; }

bool LaAdoptCurrentPauser::Paused() { return g_adoptPausers > 0; }

} // namespace zyl
