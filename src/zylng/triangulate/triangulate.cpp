#include "zylng/triangulate/triangulate.h"

#include "zylng/misc/ZyLog.h"
#include "zylng/triangulate/triPredicates.h"

#include <cstdlib>
#include <new>
#include <string>
#include <utility>

namespace zyl {

namespace {

constexpr int kTriNext[3] = {1, 2, 0};
constexpr int kTriPrev[3] = {2, 0, 1};
constexpr int kTriItemsPerBlock = 4092;
constexpr int kTriRecordBytes = 48;
constexpr int kTriVertexBytes = 28;

// Thrown inside the recursion when no triangle record can be had; caught by
// triDivConqDelaunay, never leaves this file.
struct TriOutOfRecords {};

// One directed edge of a triangle record: origin, destination and apex are
// the vertex slots next(o), prev(o) and o.
struct TriHandle {
    TriRecord *tri = nullptr;
    int o = 0;
};

inline TriVertex *&TriOrg(const TriHandle &a_h) { return a_h.tri->vertex[kTriNext[a_h.o]]; }
inline TriVertex *&TriDest(const TriHandle &a_h) { return a_h.tri->vertex[kTriPrev[a_h.o]]; }
inline TriVertex *&TriApex(const TriHandle &a_h) { return a_h.tri->vertex[a_h.o]; }
inline TriHandle TriNext(const TriHandle &a_h) { return {a_h.tri, kTriNext[a_h.o]}; }
inline TriHandle TriPrev(const TriHandle &a_h) { return {a_h.tri, kTriPrev[a_h.o]}; }
inline TriHandle TriMirror(const TriHandle &a_h) {
    const std::uintptr_t link = a_h.tri->link[a_h.o];
    return {reinterpret_cast<TriRecord *>(link & ~std::uintptr_t(3)), static_cast<int>(link & 3)};
}
inline std::uintptr_t TriEncode(const TriHandle &a_h) {
    return reinterpret_cast<std::uintptr_t>(a_h.tri) | static_cast<std::uintptr_t>(a_h.o);
}
inline void TriBond(const TriHandle &a_a, const TriHandle &a_b) {
    a_a.tri->link[a_a.o] = TriEncode(a_b);
    a_b.tri->link[a_b.o] = TriEncode(a_a);
}
inline bool TriSame(const TriHandle &a_a, const TriHandle &a_b) {
    return a_a.tri == a_b.tri && a_a.o == a_b.o;
}

inline char *TriFirstItem(void *a_block, int a_align) {
    const std::uintptr_t p = reinterpret_cast<std::uintptr_t>(a_block) + sizeof(void *);
    return reinterpret_cast<char *>(p + a_align - (p % a_align));
}

inline void *&TriBlockLink(void *a_block) { return *static_cast<void **>(a_block); }

void TriLogMalloc(const char *a_routine) {
    ZY_LOG(ZY_SEVERITY::stackable, std::string("malloc failed: ") + a_routine);
}

void TriTraversalInit(Tpool &a_pool) {
    a_pool.walkBlock = a_pool.firstBlock;
    a_pool.walkItem = TriFirstItem(a_pool.firstBlock, a_pool.alignBytes);
    a_pool.walkLeft = a_pool.itemsFirstBlock;
}

void *TriTraverse(Tpool &a_pool) {
    if (a_pool.walkItem == a_pool.nextFresh)
        return nullptr;
    if (a_pool.walkLeft == 0) {
        a_pool.walkBlock = TriBlockLink(a_pool.walkBlock);
        a_pool.walkItem = TriFirstItem(a_pool.walkBlock, a_pool.alignBytes);
        a_pool.walkLeft = a_pool.itemsPerBlock;
    }
    void *item = a_pool.walkItem;
    a_pool.walkItem += a_pool.itemBytes;
    --a_pool.walkLeft;
    return item;
}

TriVertex *triNextVertex(Tpool &a_pool) { return static_cast<TriVertex *>(TriTraverse(a_pool)); }

TriRecord *triNextTriangle(Tpool &a_pool) {
    for (;;) {
        auto *tri = static_cast<TriRecord *>(TriTraverse(a_pool));
        if (!tri || tri->vertex[0])
            return tri;
    }
}

void TriReleaseRecord(Tpool &a_pool, TriRecord *a_tri) {
    a_tri->vertex[0] = a_tri->vertex[1] = a_tri->vertex[2] = nullptr;
    *reinterpret_cast<void **>(a_tri) = a_pool.freeList;
    a_pool.freeList = a_tri;
    --a_pool.liveItems;
}

TriHandle triNewTriangle(TriVars &a_vars) {
    auto *tri = static_cast<TriRecord *>(triPoolAlloc(a_vars.triangles));
    if (!tri)
        throw TriOutOfRecords();
    const std::uintptr_t dummy = reinterpret_cast<std::uintptr_t>(a_vars.dummyTri);
    tri->link[0] = tri->link[1] = tri->link[2] = dummy;
    tri->vertex[0] = tri->vertex[1] = tri->vertex[2] = nullptr;
    return {tri, 0};
}

// The sorts work on copies of the coordinates beside the vertex pointers, so
// that their comparisons stay in one array.
struct TriSortEntry {
    double x;
    double y;
    TriVertex *v;
};

// Keys of the sorts: the coordinate of the axis (0 = x, 1 = y), then the
// other one.
template <int Axis> inline double TriKey1(const TriSortEntry &a_e) {
    return Axis == 0 ? a_e.x : a_e.y;
}
template <int Axis> inline double TriKey2(const TriSortEntry &a_e) {
    return Axis == 0 ? a_e.y : a_e.x;
}

// The random-pivot partition shared by the sort and the median selection.
template <int Axis>
void TriPartition(TriSortEntry *a_array, int a_n, TriVars &a_vars, int &a_left, int &a_right) {
    const TriSortEntry &pivot = a_array[triRandom(static_cast<unsigned>(a_n), a_vars)];
    const double p1 = TriKey1<Axis>(pivot);
    const double p2 = TriKey2<Axis>(pivot);
    int left = -1;
    int right = a_n;
    while (left < right) {
        do {
            ++left;
        } while (left <= right &&
                 (TriKey1<Axis>(a_array[left]) < p1 ||
                  (TriKey1<Axis>(a_array[left]) == p1 && TriKey2<Axis>(a_array[left]) < p2)));
        do {
            --right;
        } while (left <= right &&
                 (TriKey1<Axis>(a_array[right]) > p1 ||
                  (TriKey1<Axis>(a_array[right]) == p1 && TriKey2<Axis>(a_array[right]) > p2)));
        if (left < right)
            std::swap(a_array[left], a_array[right]);
    }
    a_left = left;
    a_right = right;
}

template <int Axis> void TriOrderPair(TriSortEntry *a_array) {
    if (TriKey1<Axis>(a_array[0]) > TriKey1<Axis>(a_array[1]) ||
        (TriKey1<Axis>(a_array[0]) == TriKey1<Axis>(a_array[1]) &&
         TriKey2<Axis>(a_array[0]) > TriKey2<Axis>(a_array[1])))
        std::swap(a_array[0], a_array[1]);
}

void triSortPoints(TriSortEntry *a_array, int a_n, TriVars &a_vars) {
    if (a_n == 2) {
        TriOrderPair<0>(a_array);
        return;
    }
    int left, right;
    TriPartition<0>(a_array, a_n, a_vars, left, right);
    if (left > 1)
        triSortPoints(a_array, left, a_vars);
    if (right < a_n - 2)
        triSortPoints(a_array + right + 1, a_n - right - 1, a_vars);
}

template <int Axis>
void triSelectMedian(TriSortEntry *a_array, int a_n, int a_median, TriVars &a_vars) {
    if (a_n == 2) {
        TriOrderPair<Axis>(a_array);
        return;
    }
    int left, right;
    TriPartition<Axis>(a_array, a_n, a_vars, left, right);
    if (left > a_median)
        triSelectMedian<Axis>(a_array, left, a_median, a_vars);
    if (right < a_median - 1)
        triSelectMedian<Axis>(a_array + right + 1, a_n - right - 1, a_median - right - 1, a_vars);
}

void triCutAlternately(TriSortEntry *a_array, int a_n, int a_axis, TriVars &a_vars) {
    const int h = a_n >> 1;
    if (a_n <= 3)
        a_axis = 0;
    if (a_axis == 0)
        triSelectMedian<0>(a_array, a_n, h, a_vars);
    else
        triSelectMedian<1>(a_array, a_n, h, a_vars);
    if (a_n - h >= 2) {
        if (h >= 2)
            triCutAlternately(a_array, h, 1 - a_axis, a_vars);
        triCutAlternately(a_array + h, a_n - h, 1 - a_axis, a_vars);
    }
}

inline double TriOrientV(const TriVertex *a_a, const TriVertex *a_b, const TriVertex *a_c,
                         TriVars &a_vars) {
    return triOrient(&a_a->x, &a_b->x, &a_c->x, a_vars);
}
inline double TriInCircleV(const TriVertex *a_a, const TriVertex *a_b, const TriVertex *a_c,
                           const TriVertex *a_d, TriVars &a_vars) {
    return triInCircle(&a_a->x, &a_b->x, &a_c->x, &a_d->x, a_vars);
}

void triJoinHalves(TriHandle &a_farLeft, TriHandle &a_innerLeft, TriHandle &a_innerRight,
                   TriHandle &a_farRight, int a_axis, TriVars &a_vars) {
    TriVertex *ild = TriDest(a_innerLeft);
    TriVertex *ila = TriApex(a_innerLeft);
    TriVertex *iro = TriOrg(a_innerRight);
    TriVertex *ira = TriApex(a_innerRight);
    if (a_axis == 1) {
        // From leftmost and rightmost to bottommost and topmost vertices.
        TriVertex *flp = TriOrg(a_farLeft);
        TriVertex *fla = TriApex(a_farLeft);
        while (fla->y < flp->y) {
            a_farLeft = TriMirror(TriNext(a_farLeft));
            flp = fla;
            fla = TriApex(a_farLeft);
        }
        TriHandle c = TriMirror(a_innerLeft);
        TriVertex *cv = TriApex(c);
        while (cv->y > ild->y) {
            a_innerLeft = TriNext(c);
            ila = ild;
            ild = cv;
            c = TriMirror(a_innerLeft);
            cv = TriApex(c);
        }
        while (ira->y < iro->y) {
            a_innerRight = TriMirror(TriNext(a_innerRight));
            iro = ira;
            ira = TriApex(a_innerRight);
        }
        TriVertex *frp = TriDest(a_farRight);
        c = TriMirror(a_farRight);
        cv = TriApex(c);
        while (cv->y > frp->y) {
            a_farRight = TriNext(c);
            frp = cv;
            c = TriMirror(a_farRight);
            cv = TriApex(c);
        }
    }
    // The lower common tangent.
    bool changed;
    do {
        changed = false;
        if (TriOrientV(ild, ila, iro, a_vars) > 0.0) {
            a_innerLeft = TriMirror(TriPrev(a_innerLeft));
            ild = ila;
            ila = TriApex(a_innerLeft);
            changed = true;
        }
        if (TriOrientV(ira, iro, ild, a_vars) > 0.0) {
            a_innerRight = TriMirror(TriNext(a_innerRight));
            iro = ira;
            ira = TriApex(a_innerRight);
            changed = true;
        }
    } while (changed);

    TriHandle leftCand = TriMirror(a_innerLeft);
    TriHandle rightCand = TriMirror(a_innerRight);
    TriHandle base = triNewTriangle(a_vars);
    TriBond(base, a_innerLeft);
    base = TriNext(base);
    TriBond(base, a_innerRight);
    base = TriNext(base);
    TriOrg(base) = iro;
    TriDest(base) = ild;
    if (ild == TriOrg(a_farLeft))
        a_farLeft = TriNext(base);
    if (iro == TriDest(a_farRight))
        a_farRight = TriPrev(base);

    TriVertex *lowerLeft = ild;
    TriVertex *lowerRight = iro;
    TriVertex *upperLeft = TriApex(leftCand);
    TriVertex *upperRight = TriApex(rightCand);
    for (;;) {
        const bool leftDone = TriOrientV(upperLeft, lowerLeft, lowerRight, a_vars) <= 0.0;
        const bool rightDone = TriOrientV(upperRight, lowerLeft, lowerRight, a_vars) <= 0.0;
        if (leftDone && rightDone) {
            TriHandle top = triNewTriangle(a_vars);
            TriOrg(top) = lowerLeft;
            TriDest(top) = lowerRight;
            TriBond(top, base);
            top = TriNext(top);
            TriBond(top, rightCand);
            top = TriNext(top);
            TriBond(top, leftCand);
            if (a_axis == 1) {
                TriVertex *flp = TriOrg(a_farLeft);
                TriVertex *frp = TriDest(a_farRight);
                TriVertex *fra = TriApex(a_farRight);
                TriHandle c = TriMirror(a_farLeft);
                TriVertex *cv = TriApex(c);
                while (cv->x < flp->x) {
                    a_farLeft = TriPrev(c);
                    flp = cv;
                    c = TriMirror(a_farLeft);
                    cv = TriApex(c);
                }
                while (fra->x > frp->x) {
                    a_farRight = TriMirror(TriPrev(a_farRight));
                    frp = fra;
                    fra = TriApex(a_farRight);
                }
            }
            return;
        }
        if (!leftDone) {
            TriHandle probe = TriMirror(TriPrev(leftCand));
            TriVertex *pa = TriApex(probe);
            while (pa && TriInCircleV(lowerLeft, lowerRight, upperLeft, pa, a_vars) > 0.0) {
                probe = TriNext(probe);
                const TriHandle t = TriMirror(probe);
                probe = TriNext(probe);
                const TriHandle s = TriMirror(probe);
                TriBond(probe, t);
                TriBond(leftCand, s);
                leftCand = TriNext(leftCand);
                const TriHandle o = TriMirror(leftCand);
                probe = TriPrev(probe);
                TriBond(probe, o);
                TriOrg(leftCand) = lowerLeft;
                TriDest(leftCand) = nullptr;
                TriApex(leftCand) = pa;
                TriOrg(probe) = nullptr;
                TriDest(probe) = upperLeft;
                TriApex(probe) = pa;
                upperLeft = pa;
                probe = s;
                pa = TriApex(probe);
            }
        }
        if (!rightDone) {
            TriHandle probe = TriMirror(TriNext(rightCand));
            TriVertex *pa = TriApex(probe);
            while (pa && TriInCircleV(lowerLeft, lowerRight, upperRight, pa, a_vars) > 0.0) {
                probe = TriPrev(probe);
                const TriHandle t = TriMirror(probe);
                probe = TriPrev(probe);
                const TriHandle s = TriMirror(probe);
                TriBond(probe, t);
                TriBond(rightCand, s);
                rightCand = TriPrev(rightCand);
                const TriHandle o = TriMirror(rightCand);
                probe = TriNext(probe);
                TriBond(probe, o);
                TriOrg(rightCand) = nullptr;
                TriDest(rightCand) = lowerRight;
                TriApex(rightCand) = pa;
                TriOrg(probe) = upperRight;
                TriDest(probe) = nullptr;
                TriApex(probe) = pa;
                upperRight = pa;
                probe = s;
                pa = TriApex(probe);
            }
        }
        if (leftDone || (!rightDone && TriInCircleV(upperLeft, lowerLeft, lowerRight, upperRight,
                                                    a_vars) > 0.0)) {
            TriBond(base, rightCand);
            base = TriPrev(rightCand);
            TriDest(base) = lowerLeft;
            lowerRight = upperRight;
            rightCand = TriMirror(base);
            upperRight = TriApex(rightCand);
        } else {
            TriBond(base, leftCand);
            base = TriNext(leftCand);
            TriOrg(base) = lowerRight;
            lowerLeft = upperLeft;
            leftCand = TriMirror(base);
            upperLeft = TriApex(leftCand);
        }
    }
}

void triDivConqStep(const TriSortEntry *a_p, int a_n, int a_axis, TriHandle &a_farLeft,
                    TriHandle &a_farRight, TriVars &a_vars) {
    if (a_n == 2) {
        TriHandle a = triNewTriangle(a_vars);
        TriOrg(a) = a_p[0].v;
        TriDest(a) = a_p[1].v;
        TriHandle b = triNewTriangle(a_vars);
        TriOrg(b) = a_p[1].v;
        TriDest(b) = a_p[0].v;
        TriBond(a, b);
        a = TriPrev(a);
        b = TriNext(b);
        TriBond(a, b);
        a = TriPrev(a);
        b = TriNext(b);
        TriBond(a, b);
        a_farLeft = TriPrev(b);
        a_farRight = b;
        return;
    }
    if (a_n == 3) {
        TriHandle m = triNewTriangle(a_vars);
        TriHandle t1 = triNewTriangle(a_vars);
        TriHandle t2 = triNewTriangle(a_vars);
        TriHandle t3 = triNewTriangle(a_vars);
        const double area = TriOrientV(a_p[0].v, a_p[1].v, a_p[2].v, a_vars);
        if (area == 0.0) {
            TriOrg(m) = a_p[0].v;
            TriDest(m) = a_p[1].v;
            TriOrg(t1) = a_p[1].v;
            TriDest(t1) = a_p[0].v;
            TriOrg(t2) = a_p[2].v;
            TriDest(t2) = a_p[1].v;
            TriOrg(t3) = a_p[1].v;
            TriDest(t3) = a_p[2].v;
            TriBond(m, t1);
            TriBond(t2, t3);
            m = TriNext(m);
            t1 = TriPrev(t1);
            t2 = TriNext(t2);
            t3 = TriPrev(t3);
            TriBond(m, t3);
            TriBond(t1, t2);
            m = TriNext(m);
            t1 = TriPrev(t1);
            t2 = TriNext(t2);
            t3 = TriPrev(t3);
            TriBond(m, t1);
            TriBond(t2, t3);
            a_farLeft = t1;
            a_farRight = t2;
            return;
        }
        TriVertex *q1 = area > 0.0 ? a_p[1].v : a_p[2].v;
        TriVertex *q2 = area > 0.0 ? a_p[2].v : a_p[1].v;
        TriOrg(m) = a_p[0].v;
        TriDest(m) = q1;
        TriApex(m) = q2;
        TriDest(t1) = a_p[0].v;
        TriOrg(t1) = q1;
        TriDest(t2) = q1;
        TriOrg(t2) = q2;
        TriOrg(t3) = a_p[0].v;
        TriDest(t3) = q2;
        TriBond(m, t1);
        m = TriNext(m);
        TriBond(m, t2);
        m = TriNext(m);
        TriBond(m, t3);
        t1 = TriPrev(t1);
        t2 = TriNext(t2);
        TriBond(t1, t2);
        t1 = TriPrev(t1);
        t3 = TriPrev(t3);
        TriBond(t1, t3);
        t2 = TriNext(t2);
        t3 = TriPrev(t3);
        TriBond(t2, t3);
        a_farLeft = t1;
        a_farRight = area > 0.0 ? t2 : TriNext(a_farLeft);
        return;
    }
    const int h = a_n >> 1;
    TriHandle innerLeft, innerRight;
    triDivConqStep(a_p, h, 1 - a_axis, a_farLeft, innerLeft, a_vars);
    triDivConqStep(a_p + h, a_n - h, 1 - a_axis, innerRight, a_farRight, a_vars);
    triJoinHalves(a_farLeft, innerLeft, innerRight, a_farRight, a_axis, a_vars);
}

void triDiscardGhosts(const TriHandle &a_start, TriVars &a_vars) {
    TriHandle d = a_start;
    do {
        const TriHandle dead = TriNext(d);
        d = TriMirror(TriPrev(d));
        d.tri->link[d.o] = reinterpret_cast<std::uintptr_t>(a_vars.dummyTri);
        d = TriMirror(dead);
        TriReleaseRecord(a_vars.triangles, dead.tri);
    } while (!TriSame(d, a_start));
}

void TriReleaseDummy(TriVars &a_vars) {
    std::free(a_vars.dummyBlock);
    a_vars.dummyBlock = nullptr;
    a_vars.dummyTri = nullptr;
}

bool triLoadPoints(TrTriangulator &a_triangulator, TriVars &a_vars) {
    a_vars.markIndex = 6;
    a_vars.numPoints = a_triangulator.PointCount();
    const int first = a_vars.numPoints > kTriItemsPerBlock ? a_vars.numPoints : kTriItemsPerBlock;
    if (!triPoolInit(a_vars.vertices, kTriVertexBytes, kTriItemsPerBlock, first, 0))
        return false;
    for (int i = 0; i < a_vars.numPoints; ++i) {
        auto *v = static_cast<TriVertex *>(triPoolAlloc(a_vars.vertices));
        const Pt3d location = a_triangulator.CurrentPointLocation();
        v->x = location.x;
        v->y = location.y;
        v->id = static_cast<double>(a_triangulator.CurrentPointId());
        v->mark = 0;
        a_triangulator.AdvancePoint();
    }
    return true;
}

void triHandOverTriangles(TrTriangulator &a_triangulator, TriVars &a_vars) {
    a_triangulator.BeginTriangles();
    TriTraversalInit(a_vars.triangles);
    for (TriRecord *tri = triNextTriangle(a_vars.triangles); tri;
         tri = triNextTriangle(a_vars.triangles))
        a_triangulator.AddTriangle(tri->vertex[1]->mark, tri->vertex[2]->mark,
                                   tri->vertex[0]->mark);
}

} // namespace

unsigned triRandom(unsigned a_n, TriVars &a_vars) {
    if (a_n == 0)
        return 0;
    a_vars.seed = (a_vars.seed * 1366u + 150889u) % 714025u;
    return a_vars.seed / (714025u / a_n + 1u);
}

bool triPoolInit(Tpool &a_pool, int a_itemBytes, int a_itemsPerBlock, int a_itemsFirstBlock,
                 int a_alignment) {
    a_pool.alignBytes = a_alignment > 8 ? a_alignment : 8;
    a_pool.itemBytes = ((a_itemBytes - 1) / a_pool.alignBytes + 1) * a_pool.alignBytes;
    a_pool.itemsPerBlock = a_itemsPerBlock;
    a_pool.itemsFirstBlock = a_itemsFirstBlock == 0 ? a_itemsPerBlock : a_itemsFirstBlock;
    a_pool.firstBlock = std::malloc(static_cast<std::size_t>(a_pool.itemBytes) *
                                        static_cast<std::size_t>(a_pool.itemsFirstBlock) +
                                    static_cast<std::size_t>(a_pool.alignBytes) + 8);
    if (!a_pool.firstBlock) {
        TriLogMalloc("zyl::triPoolInit");
        return false;
    }
    TriBlockLink(a_pool.firstBlock) = nullptr;
    a_pool.currentBlock = a_pool.firstBlock;
    a_pool.nextFresh = TriFirstItem(a_pool.firstBlock, a_pool.alignBytes);
    a_pool.freshLeft = a_pool.itemsFirstBlock;
    a_pool.freeList = nullptr;
    a_pool.liveItems = 0;
    a_pool.cutItems = 0;
    return true;
}

void *triPoolAlloc(Tpool &a_pool) {
    void *item;
    if (a_pool.freeList) {
        item = a_pool.freeList;
        a_pool.freeList = *static_cast<void **>(item);
    } else {
        if (a_pool.freshLeft == 0) {
            if (!TriBlockLink(a_pool.currentBlock)) {
                void *block = std::malloc(static_cast<std::size_t>(a_pool.itemBytes) *
                                              static_cast<std::size_t>(a_pool.itemsPerBlock) +
                                          static_cast<std::size_t>(a_pool.alignBytes) + 8);
                if (!block) {
                    TriLogMalloc("zyl::triPoolAlloc");
                    return nullptr;
                }
                TriBlockLink(block) = nullptr;
                TriBlockLink(a_pool.currentBlock) = block;
            }
            a_pool.currentBlock = TriBlockLink(a_pool.currentBlock);
            a_pool.nextFresh = TriFirstItem(a_pool.currentBlock, a_pool.alignBytes);
            a_pool.freshLeft = a_pool.itemsPerBlock;
        }
        item = a_pool.nextFresh;
        a_pool.nextFresh += a_pool.itemBytes;
        --a_pool.freshLeft;
        ++a_pool.cutItems;
    }
    ++a_pool.liveItems;
    return item;
}

void triPoolRelease(Tpool &a_pool) {
    void *block = a_pool.firstBlock;
    while (block) {
        void *next = TriBlockLink(block);
        std::free(block);
        block = next;
    }
    a_pool = Tpool();
}

bool triDummyInit(int a_triangleBytes, TriVars &a_vars) {
    const int align = a_vars.triangles.alignBytes > 8 ? a_vars.triangles.alignBytes : 8;
    a_vars.dummyBlock = std::malloc(static_cast<std::size_t>(a_triangleBytes) + align);
    if (!a_vars.dummyBlock) {
        TriLogMalloc("zyl::triDummyInit");
        return false;
    }
    const std::uintptr_t p = reinterpret_cast<std::uintptr_t>(a_vars.dummyBlock);
    a_vars.dummyTri = reinterpret_cast<TriRecord *>((p + align - 1) / align * align);
    const std::uintptr_t self = reinterpret_cast<std::uintptr_t>(a_vars.dummyTri);
    a_vars.dummyTri->link[0] = a_vars.dummyTri->link[1] = a_vars.dummyTri->link[2] = self;
    a_vars.dummyTri->vertex[0] = a_vars.dummyTri->vertex[1] = a_vars.dummyTri->vertex[2] = nullptr;
    return true;
}

bool triDivConqDelaunay(TriVars &a_vars) {
    const int n = a_vars.numPoints;
    auto *array = static_cast<TriSortEntry *>(std::malloc(sizeof(TriSortEntry) * (n > 0 ? n : 1)));
    if (!array) {
        TriLogMalloc("zyl::triDivConqDelaunay");
        return false;
    }
    TriTraversalInit(a_vars.vertices);
    for (int i = 0; i < n; ++i) {
        TriVertex *v = triNextVertex(a_vars.vertices);
        array[i] = {v->x, v->y, v};
    }
    if (n > 1)
        triSortPoints(array, n, a_vars);
    int m = 0;
    for (int j = 1; j < n; ++j) {
        if (array[m].x == array[j].x && array[m].y == array[j].y)
            continue;
        array[++m] = array[j];
    }
    m = n > 0 ? m + 1 : 0;
    if (m < 2) {
        std::free(array);
        return false;
    }
    const int h = m >> 1;
    if (m - h >= 2) {
        if (h >= 2)
            triCutAlternately(array, h, 1, a_vars);
        triCutAlternately(array + h, m - h, 1, a_vars);
    }
    TriHandle farLeft, farRight;
    try {
        triDivConqStep(array, m, 0, farLeft, farRight, a_vars);
    } catch (const TriOutOfRecords &) {
        ZY_LOG(ZY_SEVERITY::stackable,
               "Triangulation cannot be completed due to memory constraints. A suggested "
               "work-around would be to divide the scattersets, triangulate them seperately, "
               "then merge back into one scatterset.  It is suggested that the scatter set be "
               "broken into contiguous regions of less than 5000000 points.");
        triPoolRelease(a_vars.triangles);
        std::free(array);
        TriReleaseDummy(a_vars);
        return false;
    }
    std::free(array);
    triDiscardGhosts(farLeft, a_vars);
    return true;
}

bool trTriangulateIt(TrTriangulator &a_triangulator) {
    TriVars vars;
    try {
        triPredicateInit(vars);
        if (!triLoadPoints(a_triangulator, vars)) {
            ZY_LOG(ZY_SEVERITY::stackable, "Error: Unable to triangulate.");
            return false;
        }
        if (vars.numPoints > 2) {
            if (!triPoolInit(vars.triangles, kTriRecordBytes, kTriItemsPerBlock, kTriItemsPerBlock,
                             4) ||
                !triDummyInit(kTriRecordBytes, vars)) {
                ZY_LOG(ZY_SEVERITY::stackable, "Error: Unable to triangulate.");
                triPoolRelease(vars.triangles);
                triPoolRelease(vars.vertices);
                TriReleaseDummy(vars);
                return false;
            }
            if (triDivConqDelaunay(vars)) {
                TriTraversalInit(vars.vertices);
                int mark = 0;
                for (TriVertex *v = triNextVertex(vars.vertices); v;
                     v = triNextVertex(vars.vertices))
                    v->mark = ++mark;
                triHandOverTriangles(a_triangulator, vars);
            }
            triPoolRelease(vars.triangles);
            TriReleaseDummy(vars);
        }
        triPoolRelease(vars.vertices);
        a_triangulator.EndTriangles();
        return true;
    } catch (...) {
        ZY_LOG(ZY_SEVERITY::stackable, "Error: Unable to triangulate.");
        triPoolRelease(vars.triangles);
        triPoolRelease(vars.vertices);
        TriReleaseDummy(vars);
        return false;
    }
}

} // namespace zyl
