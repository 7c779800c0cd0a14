#pragma once

#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

struct utHashTable;
struct utPoint;
struct vertexrec;
struct vertexset;
struct vrPointHashState;

// Coincident points found through the shared spatial point hash: points
// coincide when they differ by less than the tolerance in x, in y and in z.
class vrPointHash {
  public:
    // Sized for `expected` points spread over the box from `origin` spanning
    // `extent`; points outside the box are found too. Throws
    // zyl::exceptions::Exception when memory runs out.
    vrPointHash(int expected, const Pt3d &origin, const Pt3d &extent, double tolerance);
    ~vrPointHash();
    vrPointHash(const vrPointHash &) = delete;
    vrPointHash &operator=(const vrPointHash &) = delete;

    // The index of the stored point that the point coincides with
    // (`duplicate` set), else of the point, now stored. Indices count from 0
    // in storing order.
    int Store(const Pt3d &point, bool &duplicate);
    // Stores the point even when it coincides with a stored one.
    void Insert(const Pt3d &point);
    int Stored() const;
    int Buckets() const;

    // A hash over the vertices' bounding box, sized for `expected` points.
    static std::unique_ptr<vrPointHash> ForVertices(const vertexset &vertices, int expected,
                                                    double tolerance);

  private:
    std::unique_ptr<utHashTable> m_table;
    std::vector<utPoint> m_points;
    Pt3d m_origin;
    Pt3d m_size;
};

// While one lives, `vrNewVertex` with a location finds a coincident vertex of
// the set through a point hash instead of scanning the set, so that a bulk
// addition stays linear. Meanwhile vertex coordinates may change only
// through `vrNewVertex`; other changes of the list (additions without a
// location, removals, moves) are noticed and the hash is built again.
class vrPointHashScope {
  public:
    explicit vrPointHashScope(vertexset &vertices);
    ~vrPointHashScope();
    vrPointHashScope(const vrPointHashScope &) = delete;
    vrPointHashScope &operator=(const vrPointHashScope &) = delete;

  private:
    vertexset &m_vertices;
    std::shared_ptr<vrPointHashState> m_state;
};

// The hash of the set's open scope, brought up to date with the set, or null
// without a scope or when memory for it runs out.
vrPointHash *vrScopedPointHash(vertexset &vertices);
// Tells the open scope (if any) that the vertex was added at its location
// after the hash stored it, or that the addition failed (null).
void vrNotePointHashAddition(vertexset &vertices, const vertexrec *added);
