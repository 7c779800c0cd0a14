#include "Shared1/opengl/Elements.h"

#include "Shared1/opengl/VertexArrayExceptions.h"
#include "Shared1/opengl/primitives/AttributeSet.h"
#include "shared/graphics/gl/grLighting.h"
#include "shared/graphics/gl/grTessellation.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace zyl::vtx_arr {

namespace {

// The face normal turned to point up; a vertical face (z exactly 0) stays.
Pt3d UpwardFaceNormal(const Pt3d &p0, const Pt3d &p1, const Pt3d &p2) {
    Pt3d normal;
    grTriangleNormal(p0, p1, p2, normal);
    if (normal.z < 0)
        normal = {-normal.x, -normal.y, -normal.z};
    return normal;
}

Pt3d ArrayPoint(ArrayBase &array, std::uint32_t index) {
    Pt3d point;
    return array.GetPoint(point, index, false);
}

void AccumulateFaceNormals(ArrayBase &array, const Triangle *first, const Triangle *last) {
    for (const Triangle *t = first; t != last; ++t) {
        const Pt3d n = UpwardFaceNormal(ArrayPoint(array, t->i0), ArrayPoint(array, t->i1),
                                        ArrayPoint(array, t->i2));
        const float x = static_cast<float>(n.x), y = static_cast<float>(n.y),
                    z = static_cast<float>(n.z);
        for (const std::uint32_t i : {t->i0, t->i1, t->i2})
            array.AddNormal(i, x, y, z);
    }
}

void ZeroNormals(ArrayBase &array) {
    int count = 0;
    array.GetCount(count);
    for (int i = 0; i < count; ++i)
        array.SetNormal(static_cast<unsigned>(i), 0, 0, 0);
}

void NormalizeNormals(ArrayBase &array) {
    int count = 0;
    array.GetCount(count);
    for (int i = 0; i < count; ++i)
        array.NormalizeNormal(static_cast<unsigned>(i));
}

} // namespace

void Elements::impl::AddTriangle(const Triangle &triangle) {
    try {
        m_triangles.push_back(triangle);
    } catch (const std::bad_alloc &) {
        throw excpts::bad_alloc();
    } catch (const std::length_error &) {
        throw excpts::bad_alloc();
    }
}

void Elements::impl::AddQuad(const Quad &quad) {
    AddTriangle({quad.q0, quad.q1, quad.q2});
    AddTriangle({quad.q1, quad.q2, quad.q3});
}

void Elements::impl::ComputeNormals(ArrayBase &array) {
    ZeroNormals(array);
    AccumulateFaceNormals(array, m_triangles.data(), m_triangles.data() + m_triangles.size());
    NormalizeNormals(array);
}

void Elements::impl::ComputeNormalsInRanges(ArrayBase &array,
                                            const std::vector<TriangleRange> &ranges) {
    ZeroNormals(array);
    const auto total = static_cast<std::int64_t>(m_triangles.size());
    for (const TriangleRange &range : ranges) {
        const std::int64_t first = range.start < total ? range.start : 0;
        const std::int64_t last = std::min(first + range.count, total);
        if (last > first)
            AccumulateFaceNormals(array, m_triangles.data() + first, m_triangles.data() + last);
    }
    NormalizeNormals(array);
}

void Elements::impl::ComputeNormalsFromScalars(std::vector<SurfaceRecord> &records,
                                               ArrayBase &array) {
    int count = 0;
    array.GetCount(count);
    if (static_cast<std::size_t>(count) != records.size())
        return;
    for (SurfaceRecord &record : records)
        record.nx = record.ny = record.nz = 0;
    const auto scalarPoint = [&](std::uint32_t i) {
        Pt3d point = ArrayPoint(array, i);
        point.z = records[i].scalar;
        return point;
    };
    for (const Triangle &t : m_triangles) {
        const Pt3d n = UpwardFaceNormal(scalarPoint(t.i0), scalarPoint(t.i1), scalarPoint(t.i2));
        for (const std::uint32_t i : {t.i0, t.i1, t.i2}) {
            records[i].nx += static_cast<float>(n.x);
            records[i].ny += static_cast<float>(n.y);
            records[i].nz += static_cast<float>(n.z);
        }
    }
    for (SurfaceRecord &record : records) {
        float length =
            std::sqrt(record.nx * record.nx + record.ny * record.ny + record.nz * record.nz);
        if (length == 1.0f)
            continue;
        if (length == 0.0f)
            length = 1.0f;
        record.nx /= length;
        record.ny /= length;
        record.nz /= length;
    }
}

void Elements::impl::DrawRange(std::size_t first, std::size_t count) {
    if (m_cullFace) {
        zyl::opengl::dsp_att::PushGlAttribCounted(GL_POLYGON_BIT);
        glEnable(GL_CULL_FACE);
    }
    if (m_noDepthTest)
        glDisable(GL_DEPTH_TEST);
    grApplySpecular();
    if (!m_triangles.empty() && count != 0)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(3 * count), GL_UNSIGNED_INT,
                       &m_triangles[first]);
    grResetSpecular();
    if (m_cullFace)
        glPopAttrib();
    if (m_noDepthTest)
        glEnable(GL_DEPTH_TEST);
}

void Elements::Draw(int mode) {
    const std::shared_ptr<ArrayBase> array = m_array;
    if (!array)
        return;
    array->BeginDraw(mode);
    m_impl->DrawAll();
    array->EndDraw();
}

void Elements::ComputeNormalsFromScalars(std::vector<SurfaceRecord> &records) {
    if (const std::shared_ptr<ArrayBase> array = m_array)
        m_impl->ComputeNormalsFromScalars(records, *array);
}

void Elements::ComputeNormals() {
    if (const std::shared_ptr<ArrayBase> array = m_array)
        m_impl->ComputeNormals(*array);
}

void Elements::ComputeNormalsInRanges(std::vector<TriangleRange> ranges) {
    if (const std::shared_ptr<ArrayBase> array = m_array)
        m_impl->ComputeNormalsInRanges(*array, ranges);
}

void Elements::DrawRange(int, std::size_t first, std::size_t count) {
    m_impl->DrawRange(first, count);
}

} // namespace zyl::vtx_arr
