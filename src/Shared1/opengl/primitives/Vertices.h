#pragma once
// Vertices collected for one glBegin/glEnd that their owner issues.
#include "Shared1/opengl/primitives/Vertex.h"

#include <iosfwd>
#include <vector>

namespace zyl::opengl::primitives {

class Vertices {
  public:
    void Add(const VertexFloat &vertex) { m_vertices.push_back(vertex); }
    bool Empty() const { return m_vertices.empty(); }
    std::size_t Count() const { return m_vertices.size(); }
    // Sends every vertex with the values its flags name (the location always)
    // and empties the container; returns false.
    bool SendToGL();
    // Not owned; null writes no trace.
    void SetTraceStream(std::iostream *trace) { m_trace = trace; }

  private:
    std::vector<VertexFloat> m_vertices;
    std::iostream *m_trace = nullptr;
};

} // namespace zyl::opengl::primitives
