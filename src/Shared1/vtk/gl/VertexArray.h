#pragma once

#include "Shared1/opengl/ArrayBase.h"
#include "Shared1/opengl/VertexArrayExceptions.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>
#include <new>
#include <stdexcept>
#include <vector>

namespace zyl::vtx_arr {

// A growable array of vertices with cached extents.
template <typename Vertex> class Array : public ArrayBase {
  public:
    // Changing the vertices through this invalidates the extents.
    std::vector<Vertex> &Vertices() {
        m_extentsValid = false;
        return m_vertices;
    }
    const std::vector<Vertex> &Vertices() const { return m_vertices; }

    // With no-data set, vertices at z −999 (within 0.0001) are left out.
    void GetExtents(Pt3d &min, Pt3d &max) override {
        if (!m_extentsValid)
            ComputeExtents();
        min = m_min + m_offset;
        max = m_max + m_offset;
    }
    Pt3d &GetPoint(Pt3d &point, unsigned index, bool world) override {
        const Vertex &v = m_vertices[index];
        point = Pt3d(v.x, v.y, v.z);
        if (world)
            point = point + m_offset;
        return point;
    }
    void GetCount(int &count) override { count = static_cast<int>(m_vertices.size()); }
    void SetNormal(unsigned index, float x, float y, float z) override {
        m_vertices[index].SetNormal(x, y, z);
    }
    void AddNormal(unsigned index, float x, float y, float z) override {
        m_vertices[index].AddNormal(x, y, z);
    }
    void NormalizeNormal(unsigned index) override { m_vertices[index].NormalizeNormal(); }
    void BeginDraw(int mode) override {
        if (!m_vertices.empty())
            BeginVertexBlockDraw(m_vertices.data(), mode);
    }
    void EndDraw() override {
        if (!m_vertices.empty())
            glPopClientAttrib();
    }
    void BeginUpdate() override {}
    void EndUpdate() override {}

  protected:
    std::vector<Vertex> m_vertices;

  private:
    void ComputeExtents() {
        m_min = Pt3d(DBL_MAX, DBL_MAX, DBL_MAX);
        m_max = Pt3d(-DBL_MAX, -DBL_MAX, -DBL_MAX);
        for (const Vertex &v : m_vertices) {
            if (m_noData && std::fabs(v.z + 999.0) < 0.0001)
                continue;
            m_min = Pt3d(std::fmin(m_min.x, v.x), std::fmin(m_min.y, v.y), std::fmin(m_min.z, v.z));
            m_max = Pt3d(std::fmax(m_max.x, v.x), std::fmax(m_max.y, v.y), std::fmax(m_max.z, v.z));
        }
        m_extentsValid = true;
    }

    bool m_extentsValid = false;
    Pt3d m_min, m_max;
};

// The array whose vertices are appended in order and reached by checked
// subscripts.
template <typename Vertex> class OrderedArray : public Array<Vertex> {
  public:
    void Add(const Vertex &vertex) {
        try {
            this->Vertices().push_back(vertex);
        } catch (const std::bad_alloc &) {
            throw excpts::bad_alloc();
        } catch (const std::length_error &) {
            throw excpts::bad_alloc();
        }
    }
    Vertex &At(std::size_t index) {
        if (index >= this->m_vertices.size())
            throw excpts::out_of_range();
        return this->Vertices()[index];
    }
};

} // namespace zyl::vtx_arr
