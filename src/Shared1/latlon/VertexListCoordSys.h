#pragma once

#include "Shared1/latlon/NodeCoordSys.h"

#include <cstddef>
#include <memory>

struct vertexset;

namespace zyl::latlon {

// The holder of an object whose points are a list of vertices, head to tail.
// The owner describes the object and reacts to changed coordinates.
class VertexListCoordSys : public NodeCoordSys {
  public:
    // The owner keeps the list alive as long as the holder.
    explicit VertexListCoordSys(vertexset *a_vertices);
    ~VertexListCoordSys() override;

    void SaveNativeCoords() override;
    void RestoreNativeCoords() override;
    void TransformCoords(const std::shared_ptr<transformer::Points> &a_transform) override;

  private:
    auto VertexWalk();
    std::size_t VertexCount() const;

    vertexset *m_vertices;
};

} // namespace zyl::latlon
