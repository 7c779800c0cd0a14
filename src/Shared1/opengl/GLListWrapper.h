#pragma once

#include "Shared1/geometry/extents.h"
#include "zylng/geometry/Pt.h"

#include <memory>

namespace zyl::transformer {
class Points;
}

namespace zyl::opengl {

// One compiled OpenGL list that records vertices in batches: each vertex is
// transformed, counted into the list's box and sent relative to the current
// view's offset. A batch longer than the limit is split into primitives of
// the same mode.
class GLListWrapper {
  public:
    static constexpr unsigned NO_PRIMITIVE = 0xFFFF;

    GLListWrapper();
    // Frees the list name (ending a primitive left open).
    ~GLListWrapper();
    GLListWrapper(const GLListWrapper &) = delete;
    GLListWrapper &operator=(const GLListWrapper &) = delete;

    // Takes a list name on first use and starts compiling into it.
    void BeginList();
    // Nothing without a list name.
    void EndList();
    void BeginPrimitive(unsigned mode);
    void EndPrimitive();
    // The point comes back transformed.
    void AddVertex(Pt3d &point);

    unsigned ListName() const { return m_listName; }
    const Extents3D &Extents() const { return m_extents; }
    void SetTrackExtents(bool track) { m_trackExtents = track; }
    // All bits set means no limit.
    void SetBatchLimit(unsigned limit) { m_batchLimit = limit; }
    void SetTransform(std::shared_ptr<transformer::Points> transform);

  private:
    bool m_trackExtents = true;
    unsigned m_listName = 0;
    unsigned m_openPrimitive = NO_PRIMITIVE;
    unsigned m_batchLimit = 0xFFFFFFFF;
    unsigned m_batchCount = 0;
    Extents3D m_extents;
    std::shared_ptr<transformer::Points> m_transform;
};

} // namespace zyl::opengl
