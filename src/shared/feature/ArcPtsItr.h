#pragma once
// Walks the points of one arc: its first node, each vertex, its second node.
// A plain value over the arc's records, valid while the arc is not edited.
#include "shared/feature/fline.h"

class ArcPtsItr {
  public:
    ArcPtsItr() = default;
    // At the arc's first node (at the end without an arc).
    explicit ArcPtsItr(farcrec *a_arc);

    // Restarts at the first node and steps to the point, or to the end.
    void SetPt(fpointtype a_point);
    farcrec *GetArc() const { return m_arc; }
    bool end() const { return !m_node && !m_vertex; }
    bool IsFirstPoint() const { return m_node && !m_vertex && !m_pastFirst; }
    bool IsLastPoint() const { return m_node && (m_vertex || m_pastFirst); }
    ArcPtsItr &operator++();
    bool operator==(const ArcPtsItr &) const = default;
    // Throws std::out_of_range("ArcPtsItr") at the end.
    fpointrec &operator*() const;
    fpointrec *operator->() const { return &**this; }
    // Null at the end.
    operator fpointtype() const;

  private:
    farcrec *m_arc = nullptr;
    // Set at either end node.
    fpointtype m_node = nullptr;
    // Set at a vertex; after the last vertex kept while at the second node.
    fpointptrrec *m_vertex = nullptr;
    // At the second node of an arc without vertices: tells it from the first
    // when both are the same node.
    bool m_pastFirst = false;
};
