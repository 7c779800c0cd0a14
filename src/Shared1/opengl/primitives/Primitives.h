#pragma once
// Short-lived immediate-mode drawing objects: vertices given in world
// coordinates are kept relative to an offset in single precision and drawn in
// batches, each between one glBegin and glEnd with the attribute set applied.
// The world extents of what was drawn are handed out at destruction.
#include "Shared1/opengl/primitives/AttributeSet.h"
#include "Shared1/opengl/primitives/Vertices.h"

#include <memory>

namespace zyl::opengl::primitives {

class Primitive {
  public:
    Primitive(const dsp_att::AttributeSet &attributes, unsigned mode, int batchLimit = 2000);
    Primitive(const Primitive &) = delete;
    Primitive &operator=(const Primitive &) = delete;
    // Reports the extents (to the display list being recorded and to the
    // outputs) and draws what is pending.
    virtual ~Primitive();

    // Not owned; they must outlive the primitive.
    void SetMinimumOutput(Pt3d *minimum) { m_minimumOutput = minimum; }
    void SetMaximumOutput(Pt3d *maximum) { m_maximumOutput = maximum; }
    // Null: the current view's offset, asked at every vertex.
    void SetOffsetSource(const Pt3d *offset) { m_offsetSource = offset; }
    // The same stream for the primitive, its vertices and its attribute set.
    void SetTraceStream(std::iostream *trace);

    void SetColor(const VertexColorBytes &color) { m_current.SetColor(color); }
    void SetNormal(const VertexNormal &normal) { m_current.SetNormal(normal); }
    void SetTexture(const VertexTexCoord &texture) { m_current.SetTexture(texture); }
    // Adds the current vertex; its values stay, its flags are cleared.
    void EmitVertex();
    void EmitVertex(const Pt3d &location);

    void AddVertex(const Vertex &vertex);
    void Flush();
    // A set different from the current one first draws what is pending.
    void SetAttributes(const dsp_att::AttributeSet &attributes);
    const Pt3d &Offset() const { return m_offset; }
    // While a copy of the token lives, added vertices are drawn but not
    // counted in the extents.
    std::shared_ptr<void> SuspendExtents() const { return m_extentsToken; }

  protected:
    VertexCollect m_current;

  private:
    Pt3d *m_minimumOutput = nullptr;
    Pt3d *m_maximumOutput = nullptr;
    const Pt3d *m_offsetSource = nullptr;
    dsp_att::AttributeSet m_attributes;
    Vertices m_vertices;
    std::iostream *m_trace = nullptr;
    Pt3d m_offset;
    int m_batchLimit;
    unsigned m_mode;
    std::shared_ptr<void> m_extentsToken;
    Pt3d m_minimum;
    Pt3d m_maximum;
    bool m_first = true;
};

class Points : public Primitive {
  public:
    explicit Points(const dsp_att::AttributeSet &attributes);
};

// Flushes at a multiple of three vertices, so no triangle is split between
// batches.
class Triangles : public Primitive {
  public:
    explicit Triangles(const dsp_att::AttributeSet &attributes);
};

// Consecutive emitted points make a polyline; each segment is added with
// its smaller end first when both ends carry the same values.
class Lines : public Primitive {
  public:
    explicit Lines(const dsp_att::AttributeSet &attributes);

    void EmitVertex();
    void EmitVertex(const Pt3d &location);
    // One segment on its own; the next emitted point starts a new polyline.
    void AddSegment(const Vertex &a, const Vertex &b);

  private:
    void AddOrderedSegment(const Vertex &a, const Vertex &b);

    VertexCollect m_previous;
};

} // namespace zyl::opengl::primitives
