#pragma once

#include "Shared1/opengl/Base_Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zyl::vtx_arr {

struct Triangle {
    std::uint32_t i0 = 0, i1 = 0, i2 = 0;
};
static_assert(sizeof(Triangle) == 12, "the triangles are glDrawElements' index array");

// Four indices in triangle-strip order: stored as (q0, q1, q2), (q1, q2, q3).
struct Quad {
    std::uint32_t q0, q1, q2, q3;
};

struct TriangleRange {
    std::int64_t count = 0;
    std::int64_t start = 0;
};

// Per vertex, the height a surface draws at instead of the vertex's z and
// the normal at those heights.
struct SurfaceRecord {
    float scalar = 0;
    float nx = 0, ny = 0, nz = 0;
};
static_assert(sizeof(SurfaceRecord) == 16, "GL reads the records with a stride of 16");

// A list of triangles over the attached storage, drawn with glDrawElements.
class Elements : public Base_Object {
  public:
    class impl {
      public:
        void Reserve(std::size_t n) { m_triangles.reserve(n); }
        void Resize(std::size_t n) { m_triangles.resize(n); }
        // Throws bad_alloc when the triangle cannot be stored.
        void AddTriangle(const Triangle &triangle);
        // Unchecked.
        void SetTriangle(std::size_t i, const Triangle &triangle) { m_triangles[i] = triangle; }
        std::size_t GetTriangleCount() const { return m_triangles.size(); }
        void AddQuad(const Quad &quad);
        void ComputeNormalsFromScalars(std::vector<SurfaceRecord> &records, ArrayBase &array);
        void ComputeNormals(ArrayBase &array);
        void ComputeNormalsInRanges(ArrayBase &array, const std::vector<TriangleRange> &ranges);
        void Clear() { Resize(0); }
        // Unchecked: the caller has bound the client arrays and keeps the run
        // within the list.
        void DrawRange(std::size_t first, std::size_t count);
        void DrawAll() { DrawRange(0, GetTriangleCount()); }
        void SetCullFace(bool cull) { m_cullFace = cull; }
        void SetNoDepthTest(bool noDepthTest) { m_noDepthTest = noDepthTest; }
        const std::vector<Triangle> &Triangles() const { return m_triangles; }

      private:
        std::vector<Triangle> m_triangles;
        bool m_cullFace = false;
        bool m_noDepthTest = false;
    };

    Elements() : m_impl(std::make_unique<impl>()) {}

    void Draw(int mode) override;
    virtual void ComputeNormalsFromScalars(std::vector<SurfaceRecord> &records);
    virtual void ComputeNormals();
    virtual void ComputeNormalsInRanges(std::vector<TriangleRange> ranges);
    // The caller has bound the client arrays; the mode is not used.
    virtual void DrawRange(int mode, std::size_t first, std::size_t count);
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}

    void Resize(std::size_t n) { m_impl->Resize(n); }
    void SetTriangle(std::size_t i, const Triangle &triangle) { m_impl->SetTriangle(i, triangle); }
    impl &Impl() { return *m_impl; }

  private:
    std::unique_ptr<impl> m_impl;
};

} // namespace zyl::vtx_arr
