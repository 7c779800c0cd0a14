#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Finds coincident points and segments among many: an item's grid cell picks
// a bin of a chained hash table, and only the items in that bin and in the
// bins of the neighbouring cells that the tolerance reaches are compared with
// it. Items are addressed by index into arrays that grow by a fifth at a time.

struct utPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct utSegment {
    utPoint first;
    utPoint second;
};

struct utLink {
    int next = -1;         // next item of the chain, -1 at its end
    std::uint64_t key = 0; // the cell the item was stored under
};

struct utHashTable {
    int num_bins = 0;          // a prime (1 when fewer than 2 were asked for)
    int num_used = 0;          // items stored
    int num_avail = 0;         // capacity of the item arrays
    double tol = 1e-4;         // coordinate tolerance; callers may set it
    std::vector<int> bins;     // first item of each chain, -1 when empty
    std::vector<utLink> links; // one per item
};

// The two-dimensional point hasher: z is stored but never compared.
struct utHashXY {
    std::unique_ptr<utHashTable> table;
    std::vector<utPoint> hashed_points;
    double tol = 0.0;
    utPoint size;
    utPoint origin;
    int cells = 0; // grid cells along each axis
};

// A table with the largest prime number of bins not above n. Throws
// zyl::exceptions::Exception "utHashTableInit" when memory runs out.
std::unique_ptr<utHashTable> utHashTableInit(int n);
// Frees the table; 1 for a null table, else 0. The caller's items stay.
int utHashTableFree(std::unique_ptr<utHashTable> &table);

// Append an item at index num_used (growing the arrays to num_avail) without
// linking it into a chain; return 0. Throw zyl::exceptions::Exception
// "utiStoreNode" / "utiStoreSegment" when memory runs out.
int utiStoreNode(utHashTable &table, std::vector<utPoint> &points, const utPoint &point,
                 std::uint64_t key);
int utiStoreSegment(utHashTable &table, std::vector<utSegment> &segments, const utPoint &first,
                    const utPoint &second, std::uint64_t key);

// Search one bin's chain (sorted by x) for a point within the table's
// tolerance in x and y (and z); 1 when found, with predecessor its index.
// Otherwise predecessor is the last item whose x does not exceed the point's,
// or -1.
int utiFindXY(const utPoint &point, const utHashTable &table, int bin,
              const std::vector<utPoint> &points, int &predecessor);
int utiFindXYZ(const utPoint &point, const utHashTable &table, int bin,
               const std::vector<utPoint> &points, int &predecessor);
// 1 when the segments agree end for end, in either direction.
int utiSameSegment(const utPoint &a1, const utPoint &a2, const utPoint &b1, const utPoint &b2,
                   double tol);

void utHashXYInit(utHashXY &hasher, int n, const utPoint &origin, const utPoint &size, double tol);
// The index of the stored point that agrees within the tolerance, or of the
// point newly stored.
int utHashXYPoint(utHashXY &hasher, const utPoint &point, bool &duplicate);
void utHashXYFree(utHashXY &hasher);

// Three-dimensional store on a grid of 1023 cells per axis. A size component
// below 1e-6 is set to 1 in the caller's record; a table tolerance still at
// its initial 1e-4 is first scaled to the extents.
int utHashStorePoint(utHashTable &table, std::vector<utPoint> &points, const utPoint &point,
                     utPoint &size, const utPoint &origin, int &duplicate);
// Stores the point whatever it coincides with, where a later store or
// insertion finds it; its index.
int utHashInsertPoint(utHashTable &table, std::vector<utPoint> &points, const utPoint &point,
                      utPoint &size, const utPoint &origin);
int utHashStoreSegment(utHashTable &table, std::vector<utSegment> &segments, const utPoint &first,
                       const utPoint &second, utPoint &size, const utPoint &origin, int &duplicate);

// The plan point hash under the names the feature code uses: find-or-add
// answers the index of an earlier point within the tolerance in x and y
// (found true), else stores the point under the next index.
inline void utPointHashInit(utHashXY &hasher, int n, const utPoint &origin, const utPoint &size,
                            double tol) {
    utHashXYInit(hasher, n, origin, size, tol);
}
inline int utPointHashFindOrAdd(utHashXY &hasher, const utPoint &point, bool &found) {
    return utHashXYPoint(hasher, point, found);
}
inline void utPointHashFree(utHashXY &hasher) { utHashXYFree(hasher); }
