#include "source/terrain/tin/vrPointHash.h"

#include "Shared1/hash/ut_hash.h"
#include "Shared1/util/Exception.h"
#include "source/terrain/tin/vertexset.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The hash divides each axis of its box into this many cells and looks for
// coincident points in the neighbouring cells only, so a cell must be wider
// than twice the tolerance; four times leaves room for rounding.
constexpr double kPointHashCells = 1023.0;
constexpr double kPointHashCellsPerTolerance = 4.0;

// vrNewVertex's own test includes its bounds; the hash compares strictly,
// and no double lies between the tolerance and the next one.
const double kNewVertexHashTolerance = std::nextafter(kVrNewVertexTolerance, 1.0);

utPoint vriHashPoint(const Pt3d &point) { return {point.x, point.y, point.z}; }

} // namespace

// The hash of a scope and the state of the list it was brought up to.
struct vrPointHashState {
    std::unique_ptr<vrPointHash> hash;
    const vertexrec *head = nullptr;
    int count = -1;
};

vrPointHash::vrPointHash(int expected, const Pt3d &origin, const Pt3d &extent, double tolerance)
    : m_table(utHashTableInit(std::max(expected, 1))), m_origin(origin) {
    m_table->tol = tolerance;
    const double least = kPointHashCells * kPointHashCellsPerTolerance * tolerance;
    m_size = Pt3d(std::max(extent.x, least), std::max(extent.y, least), std::max(extent.z, least));
}

vrPointHash::~vrPointHash() = default;

int vrPointHash::Store(const Pt3d &point, bool &duplicate) {
    utPoint size = vriHashPoint(m_size);
    int found = 0;
    const int index = utHashStorePoint(*m_table, m_points, vriHashPoint(point), size,
                                       vriHashPoint(m_origin), found);
    duplicate = found != 0;
    return index;
}

void vrPointHash::Insert(const Pt3d &point) {
    utPoint size = vriHashPoint(m_size);
    utHashInsertPoint(*m_table, m_points, vriHashPoint(point), size, vriHashPoint(m_origin));
}

int vrPointHash::Stored() const { return m_table->num_used; }

int vrPointHash::Buckets() const { return m_table->num_bins; }

std::unique_ptr<vrPointHash> vrPointHash::ForVertices(const vertexset &vertices, int expected,
                                                      double tolerance) {
    Pt3d low(0, 0, 0), high(0, 0, 0);
    if (const vertexrec *first = vertices.head) {
        low = high = Pt3d(first->x, first->y, first->z);
        for (const vertexrec *v = first->next; v; v = v->next) {
            low = Pt3d(std::min(low.x, v->x), std::min(low.y, v->y), std::min(low.z, v->z));
            high = Pt3d(std::max(high.x, v->x), std::max(high.y, v->y), std::max(high.z, v->z));
        }
    }
    return std::make_unique<vrPointHash>(expected, low, high - low, tolerance);
}

vrPointHashScope::vrPointHashScope(vertexset &vertices) : m_vertices(vertices) {
    auto state = std::make_shared<vrPointHashState>();
    vertices.pointHash = state;
    // The scope owns the state; the set only watches it, so that a copy of
    // the set never outlives it holding a dangling hash.
    m_state = std::move(state);
}

vrPointHashScope::~vrPointHashScope() { m_vertices.pointHash.reset(); }

vrPointHash *vrScopedPointHash(vertexset &vertices) {
    const std::shared_ptr<vrPointHashState> state = vertices.pointHash.lock();
    if (!state)
        return nullptr;
    // Growing the buckets with the set keeps the chains short; a rebuild
    // costs as much as the additions since the last, so the total stays
    // linear.
    const bool current = state->hash && state->head == vertices.head &&
                         state->count == vertices.count && vertices.count < state->hash->Buckets();
    if (!current) {
        try {
            state->hash.reset();
            auto hash = vrPointHash::ForVertices(vertices, 2 * vertices.count + 1024,
                                                 kNewVertexHashTolerance);
            // Every vertex counts, also one that coincides with another:
            // coincidence is not transitive.
            for (const vertexrec *v = vertices.head; v; v = v->next)
                hash->Insert(Pt3d(v->x, v->y, v->z));
            state->hash = std::move(hash);
        } catch (const zyl::exceptions::Exception &) {
            return nullptr;
        }
        state->head = vertices.head;
        state->count = vertices.count;
    }
    return state->hash.get();
}

void vrNotePointHashAddition(vertexset &vertices, const vertexrec *added) {
    const std::shared_ptr<vrPointHashState> state = vertices.pointHash.lock();
    if (!state)
        return;
    if (!added) {
        // The hash holds a point that no vertex has.
        state->hash.reset();
        return;
    }
    state->head = vertices.head;
    state->count = vertices.count;
}
