#pragma once

#include "Shared1/opengl/Elements.h"

#include <cfloat>
#include <memory>
#include <vector>

namespace zyl::vtx_arr {

// Pushes nothing: enables and points the client arrays of the mode over a
// block of surface records (the three floats serve as positions or normals).
void BeginSurfaceRecordDraw(const SurfaceRecord *first, int mode);

// A triangulated surface that can draw runs of its triangles, or the gaps
// between them, and optionally draws every vertex at a per-vertex scalar
// height, lit by the GLSL program "functional".
class Surface : public Base_Object {
  public:
    class impl {
      public:
        explicit impl(bool useShader) : m_useShader(useShader) { m_ranges.reserve(1000); }
        bool UsesShader() const { return m_useShader; }
        // Runs of no triangles are ignored.
        void AddRange(const TriangleRange &range);
        // On the shader path into the records, else into the elements' array.
        void ComputeNormals();
        void SetRangesOnly(bool rangesOnly) { m_rangesOnly = rangesOnly; }
        bool GetRangesOnly() const { return m_rangesOnly; }
        bool HasRanges() const { return !m_ranges.empty(); }
        void SetElements(std::shared_ptr<Elements> elements) { m_elements = std::move(elements); }
        std::shared_ptr<Elements> GetElements() const { return m_elements; }
        // Scalars at −9999 or −999 (within 0.1) are no-data and stay out of
        // the scalar range.
        void SetScalars(const std::vector<float> &scalars);
        // Without ranges-only, the ranges are emptied first.
        void Draw(int mode);
        void DrawGaps(int mode);
        void ClearRanges() { m_ranges.clear(); }

        double MinScalar() const { return m_minScalar; }
        double MaxScalar() const { return m_maxScalar; }
        const std::vector<SurfaceRecord> &Records() const { return m_records; }
        const std::vector<TriangleRange> &Ranges() const { return m_ranges; }
        double ZOffset() const { return m_zOffset; }

      private:
        bool m_useShader;
        double m_minScalar = DBL_MAX;
        double m_maxScalar = -DBL_MAX;
        std::vector<SurfaceRecord> m_records;
        bool m_rangesOnly = false;
        std::vector<TriangleRange> m_ranges;
        std::shared_ptr<Elements> m_elements;
        double m_zOffset = 0;
    };

    explicit Surface(bool useShader);
    // On the shader path the z range is the scalars'.
    void GetExtents(Pt3d &min, Pt3d &max) override;
    void Draw(int mode) override;
    virtual void DrawGaps(int mode);

    bool HasRanges() const { return m_impl->HasRanges(); }
    void SetElements(std::shared_ptr<Elements> elements) {
        m_impl->SetElements(std::move(elements));
    }
    impl &Impl() { return *m_impl; }

  private:
    std::unique_ptr<impl> m_impl;
};

} // namespace zyl::vtx_arr
