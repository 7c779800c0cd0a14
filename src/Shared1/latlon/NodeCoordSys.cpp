#include "Shared1/latlon/NodeCoordSys.h"

#include "Shared1/latlon/Transformers.h"
#include "Shared1/util/CustomMessageException.h"
#include "shared/mfc/RequestGraphicsRefresh.h"

#include <algorithm>

namespace zyl::latlon {

namespace {
constexpr int kNative = 0;
constexpr int kDisplayed = 1;
} // namespace

struct NodeCoordSys::impl {
    std::vector<Pt3d> m_savedCoords;
    std::map<int, std::vector<Pt3d>> m_stash;
};

NodeCoordSys::NodeCoordSys() : m_impl(std::make_shared<impl>()) { SetRethrow(true); }

NodeCoordSys::~NodeCoordSys() = default;

void NodeCoordSys::UpdateDisplayCoords() {
    if (IsSameAsCurrent()) {
        if (m_impl->m_savedCoords.empty()) {
            RequestGraphicsRefresh();
            return;
        }
        RestoreNativeCoords();
        m_impl->m_savedCoords.clear();
    } else {
        ApplyDisplayTransform(GetDisplayTransform());
    }
    CoordsChanged();
    RequestGraphicsRefresh();
}

std::string NodeCoordSys::ReprojectErrorText() {
    return "Unable to reproject " + Description() + ".";
}

bool NodeCoordSys::ApplyDisplayTransform(const std::shared_ptr<transformer::Points> &a_transform) {
    if (m_impl->m_savedCoords.empty())
        SaveNativeCoords();
    else
        RestoreNativeCoords();
    return TryTransformCoords(a_transform);
}

bool NodeCoordSys::TryTransformCoords(const std::shared_ptr<transformer::Points> &a_transform) {
    try {
        TransformCoords(a_transform);
    } catch (const CustomMessageException &) {
        a_transform->m_failed = false;
        return false;
    }
    return true;
}

void NodeCoordSys::ReprojectTo(const LaCoordinateSystem &a_system) {
    LaCoordinateSystem own(*CoordSys());
    if (own != a_system) {
        if (!m_impl->m_savedCoords.empty()) {
            RestoreNativeCoords();
            m_impl->m_savedCoords.clear();
        }
        if (TryTransformCoords(transformer::MakeTransform(own, a_system, true)))
            ChangeCoordSys(a_system);
    }
    CoordsChanged();
}

void NodeCoordSys::ApplyTransform(const std::shared_ptr<transformer::Points> &a_transform) {
    if (m_impl->m_savedCoords.empty()) {
        TryTransformCoords(a_transform);
    } else {
        RestoreNativeCoords();
        m_impl->m_savedCoords.clear();
        TryTransformCoords(a_transform);
        UpdateDisplayTransform();
        UpdateDisplayCoords();
    }
    CoordsChanged();
}

bool NodeCoordSys::DropDisplayCoords() {
    if (m_impl->m_savedCoords.empty())
        return false;
    RestoreNativeCoords();
    m_impl->m_savedCoords.clear();
    return true;
}

bool NodeCoordSys::HasSavedCoords() const { return !m_impl->m_savedCoords.empty(); }

void NodeCoordSys::GetSavedCoords(std::vector<Pt3d> &a_coords) const {
    a_coords = m_impl->m_savedCoords;
}

void NodeCoordSys::SetSavedCoords(const std::vector<Pt3d> &a_coords) {
    m_impl->m_savedCoords = a_coords;
}

bool NodeCoordSys::BeginNativeCoords() {
    if (m_impl->m_savedCoords.empty())
        return false;
    m_impl->m_stash[kNative] = m_impl->m_savedCoords;
    SaveNativeCoords(); // the displayed coordinates
    m_impl->m_stash[kDisplayed] = m_impl->m_savedCoords;
    m_impl->m_savedCoords = m_impl->m_stash[kNative];
    DropDisplayCoords();
    return true;
}

void NodeCoordSys::EndNativeCoords() {
    SaveNativeCoords(); // the native coordinates as the scope leaves them
    const std::vector<Pt3d> &before = m_impl->m_stash[kNative];
    const std::vector<Pt3d> &after = m_impl->m_savedCoords;
    bool unchanged =
        std::equal(before.begin(), before.end(), after.begin(), after.end(),
                   [](const Pt3d &a_one, const Pt3d &a_other) {
                       return a_one.x == a_other.x && a_one.y == a_other.y && a_one.z == a_other.z;
                   });
    if (unchanged) {
        m_impl->m_savedCoords = m_impl->m_stash[kDisplayed];
        DropDisplayCoords();
        m_impl->m_savedCoords = m_impl->m_stash[kNative];
    } else {
        // Edited inside the scope: keep the edit and display it anew.
        m_impl->m_savedCoords.clear();
        UpdateDisplayTransform();
        UpdateDisplayCoords();
    }
    m_impl->m_stash.clear();
}

} // namespace zyl::latlon

namespace zyl {

NativeCoordinatesScope::NativeCoordinatesScope(std::shared_ptr<latlon::NodeCoordSys> a_holder)
    : m_holder(std::move(a_holder)) {
    if (m_holder)
        m_applied = m_holder->BeginNativeCoords();
}

NativeCoordinatesScope::~NativeCoordinatesScope() {
    if (m_applied)
        m_holder->EndNativeCoords();
}

} // namespace zyl
