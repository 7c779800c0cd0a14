#include "Shared1/hash/ut_hash.h"

#include "Shared1/util/Exception.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <stdexcept>

namespace {

constexpr double kInitialTol = 1e-4;
constexpr double kStoreCells = 1023.0;

// Cell indices of points far outside the extents are clamped, so the
// conversion stays defined and keys stay distinct for distinct cells within
// the limits; a clamped point is still compared by its coordinates.
constexpr std::int64_t kPlaneLimit = std::int64_t{1} << 30;
constexpr std::int64_t kSpaceLimit = (std::int64_t{1} << 20) - 2;

std::int64_t Cell(double scaled, std::int64_t limit) {
    if (!(scaled > -static_cast<double>(limit)))
        return -limit;
    if (scaled > static_cast<double>(limit))
        return limit;
    return static_cast<std::int64_t>(std::trunc(scaled));
}

std::uint64_t PlaneKey(std::int64_t column, std::int64_t row) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) |
           static_cast<std::uint32_t>(row);
}

std::uint64_t SpaceKey(std::int64_t x, std::int64_t y, std::int64_t z) {
    constexpr std::int64_t offset = std::int64_t{1} << 20;
    return (static_cast<std::uint64_t>(x + offset) << 42) |
           (static_cast<std::uint64_t>(y + offset) << 21) | static_cast<std::uint64_t>(z + offset);
}

int Bin(const utHashTable &table, std::uint64_t key) {
    return static_cast<int>(key % static_cast<std::uint64_t>(table.num_bins));
}

[[noreturn]] void ThrowOutOfMemory(const char *operation) {
    throw zyl::exceptions::Exception(operation);
}

template <class Item>
int StoreItem(utHashTable &table, std::vector<Item> &items, const Item &item, std::uint64_t key,
              const char *operation) {
    try {
        std::int64_t avail = table.num_avail;
        if (table.num_used >= avail) {
            avail = 1 + static_cast<std::int64_t>(1.2 * static_cast<double>(avail));
            if (avail > INT_MAX)
                throw std::bad_alloc();
        }
        // The table's capacity changes only once both arrays hold it.
        if (items.size() < static_cast<std::size_t>(avail))
            items.resize(static_cast<std::size_t>(avail));
        if (table.links.size() < static_cast<std::size_t>(avail))
            table.links.resize(static_cast<std::size_t>(avail));
        table.num_avail = static_cast<int>(avail);
    } catch (const std::bad_alloc &) {
        ThrowOutOfMemory(operation);
    } catch (const std::length_error &) {
        ThrowOutOfMemory(operation);
    }
    items[static_cast<std::size_t>(table.num_used)] = item;
    table.links[static_cast<std::size_t>(table.num_used)] = {-1, key};
    ++table.num_used;
    return 0;
}

// Links item into the chain of bin behind predecessor, or at its head.
void LinkBehind(utHashTable &table, int bin, int predecessor, int item) {
    int &next = predecessor < 0 ? table.bins[static_cast<std::size_t>(bin)]
                                : table.links[static_cast<std::size_t>(predecessor)].next;
    table.links[static_cast<std::size_t>(item)].next = next;
    next = item;
}

template <bool withZ>
int FindInChain(const utPoint &point, const utHashTable &table, int bin,
                const std::vector<utPoint> &points, int &predecessor) {
    predecessor = -1;
    if (bin < 0 || bin >= table.num_bins)
        return 0;
    const double tol = table.tol;
    for (int i = table.bins[static_cast<std::size_t>(bin)]; i >= 0;
         i = table.links[static_cast<std::size_t>(i)].next) {
        const utPoint &stored = points[static_cast<std::size_t>(i)];
        const double d = point.x - stored.x;
        if (d <= -tol)
            break;
        if (std::abs(d) < tol && std::abs(point.y - stored.y) < tol &&
            (!withZ || std::abs(point.z - stored.z) < tol)) {
            predecessor = i;
            return 1;
        }
        if (d >= 0)
            predecessor = i;
    }
    return 0;
}

bool SameEnd(const utPoint &a, const utPoint &b, double tol) {
    return std::abs(a.x - b.x) < tol && std::abs(a.y - b.y) < tol && std::abs(a.z - b.z) < tol;
}

// Size components near zero count as 1, and a tolerance never set by the
// caller is scaled to the extents.
void PrepareStore(utHashTable &table, utPoint &size) {
    for (double *component : {&size.x, &size.y, &size.z})
        if (std::abs(*component) < 1e-6)
            *component = 1.0;
    if (table.tol == kInitialTol) {
        double largest = std::max({size.x, size.y, size.z});
        if (!(largest > 1e-6))
            largest = 1.0;
        table.tol = largest * kInitialTol / kStoreCells;
    }
}

struct SpaceCell {
    std::int64_t x, y, z;
};

std::int64_t StoreCell(double value, double origin, double size) {
    return Cell((value - origin) / size * kStoreCells, kSpaceLimit);
}

SpaceCell StoreCellOf(const utPoint &point, const utPoint &size, const utPoint &origin) {
    return {StoreCell(point.x, origin.x, size.x), StoreCell(point.y, origin.y, size.y),
            StoreCell(point.z, origin.z, size.z)};
}

std::uint64_t StoreKey(const SpaceCell &cell) { return SpaceKey(cell.x, cell.y, cell.z); }

} // namespace

std::unique_ptr<utHashTable> utHashTableInit(int n) {
    int bins = std::max(n, 1);
    const auto isPrime = [](int c) {
        for (long long d = 2; d * d <= c; ++d)
            if (c % d == 0)
                return false;
        return true;
    };
    while (bins > 1 && !isPrime(bins))
        --bins;
    try {
        auto table = std::make_unique<utHashTable>();
        table->num_bins = bins;
        table->num_avail = bins;
        table->bins.assign(static_cast<std::size_t>(bins), -1);
        table->links.assign(static_cast<std::size_t>(bins), utLink{});
        return table;
    } catch (const std::bad_alloc &) {
        ThrowOutOfMemory("utHashTableInit");
    }
}

int utHashTableFree(std::unique_ptr<utHashTable> &table) {
    if (!table)
        return 1;
    table.reset();
    return 0;
}

int utiStoreNode(utHashTable &table, std::vector<utPoint> &points, const utPoint &point,
                 std::uint64_t key) {
    return StoreItem(table, points, point, key, "utiStoreNode");
}

int utiStoreSegment(utHashTable &table, std::vector<utSegment> &segments, const utPoint &first,
                    const utPoint &second, std::uint64_t key) {
    return StoreItem(table, segments, utSegment{first, second}, key, "utiStoreSegment");
}

int utiFindXY(const utPoint &point, const utHashTable &table, int bin,
              const std::vector<utPoint> &points, int &predecessor) {
    return FindInChain<false>(point, table, bin, points, predecessor);
}

int utiFindXYZ(const utPoint &point, const utHashTable &table, int bin,
               const std::vector<utPoint> &points, int &predecessor) {
    return FindInChain<true>(point, table, bin, points, predecessor);
}

int utiSameSegment(const utPoint &a1, const utPoint &a2, const utPoint &b1, const utPoint &b2,
                   double tol) {
    return (SameEnd(a1, b1, tol) && SameEnd(a2, b2, tol)) ||
                   (SameEnd(a1, b2, tol) && SameEnd(a2, b1, tol))
               ? 1
               : 0;
}

void utHashXYInit(utHashXY &hasher, int n, const utPoint &origin, const utPoint &size, double tol) {
    hasher.origin = origin;
    hasher.size = size;
    for (double *component : {&hasher.size.x, &hasher.size.y, &hasher.size.z})
        if (std::abs(*component) < 1e-6)
            *component = 1.0;
    hasher.tol = tol;
    hasher.table = utHashTableInit(n);
    hasher.table->tol = tol;
    hasher.hashed_points.assign(static_cast<std::size_t>(hasher.table->num_avail), utPoint{});
    const double cells = std::min(hasher.size.x, hasher.size.y) / (4.0 * tol);
    hasher.cells = cells > -2147483649.0 && cells < 2147483648.0 ? static_cast<int>(cells) : 32767;
}

int utHashXYPoint(utHashXY &hasher, const utPoint &point, bool &duplicate) {
    utHashTable &table = *hasher.table;
    const std::vector<utPoint> &points = hasher.hashed_points;
    const double cells = hasher.cells;
    const auto scaledX = [&](double x) { return (x - hasher.origin.x) / hasher.size.x * cells; };
    const auto scaledY = [&](double y) { return (y - hasher.origin.y) / hasher.size.y * cells; };
    const auto column = [](double scaled) { return Cell(scaled, kPlaneLimit); };

    const double l = scaledX(point.x);
    const double h = scaledY(point.y);
    const std::int64_t c = column(l);
    const std::int64_t r = column(h);
    const int ownBin = Bin(table, PlaneKey(c, r));

    int predecessor = -1;
    duplicate = true;
    if (utiFindXY(point, table, ownBin, points, predecessor))
        return predecessor;

    const double t = table.tol;
    const bool right = column(scaledX(point.x + t)) > c;
    const bool left = !right && column(scaledX(point.x - t)) < c;
    const bool up = column(scaledY(point.y + t)) > r;
    const bool down = !up && column(scaledY(point.y - t)) < r;

    // Neighbours in the order right, up, left, down; a side cell is followed
    // by its corner towards up or down.
    std::int64_t neighbours[6][2];
    int count = 0;
    const auto add = [&](std::int64_t a, std::int64_t b) {
        neighbours[count][0] = a;
        neighbours[count][1] = b;
        ++count;
    };
    const auto addSide = [&](double dl) {
        add(column(l + dl), r);
        if (up)
            add(column(l + dl), column(h + 1));
        else if (down)
            add(column(l + dl), column(h - 1));
    };
    if (right)
        addSide(1.0);
    if (up)
        add(c, column(h + 1));
    if (left)
        addSide(-1.0);
    if (down)
        add(c, column(h - 1));
    for (int i = 0; i < count; ++i) {
        int found = -1;
        if (utiFindXY(point, table, Bin(table, PlaneKey(neighbours[i][0], neighbours[i][1])),
                      points, found))
            return found;
    }

    duplicate = false;
    const std::uint64_t key = PlaneKey(c, r);
    utiStoreNode(table, hasher.hashed_points, point, key);
    const int index = table.num_used - 1;
    LinkBehind(table, ownBin, predecessor, index);
    return index;
}

void utHashXYFree(utHashXY &hasher) {
    utHashTableFree(hasher.table);
    hasher.hashed_points.clear();
    hasher.hashed_points.shrink_to_fit();
}

int utHashStorePoint(utHashTable &table, std::vector<utPoint> &points, const utPoint &point,
                     utPoint &size, const utPoint &origin, int &duplicate) {
    PrepareStore(table, size);
    const SpaceCell own = StoreCellOf(point, size, origin);
    const int ownBin = Bin(table, StoreKey(own));
    int predecessor = -1;
    duplicate = 1;
    if (utiFindXYZ(point, table, ownBin, points, predecessor))
        return predecessor;

    // The side of its cell that the tolerance reaches on each axis: +1, -1
    // (only when +1 is not reached) or 0.
    const double t = table.tol;
    const auto side = [&](double value, double o, double s, std::int64_t cell) {
        if (StoreCell(value + t, o, s) > cell)
            return 1;
        return StoreCell(value - t, o, s) < cell ? -1 : 0;
    };
    const int sx = side(point.x, origin.x, size.x, own.x);
    const int sy = side(point.y, origin.y, size.y, own.y);
    const int sz = side(point.z, origin.z, size.z, own.z);

    // The order of the neighbours decides which of two stored points within
    // reach is found: the x side with its y and z corners, the y side with
    // its z corner, the z side; upper sides before lower ones.
    SpaceCell neighbours[7];
    int count = 0;
    const auto add = [&](int dx, int dy, int dz) {
        neighbours[count++] = {own.x + dx, own.y + dy, own.z + dz};
    };
    const auto addXSide = [&] {
        add(sx, 0, 0);
        if (sy != 0) {
            add(sx, sy, 0);
            if (sz != 0)
                add(sx, sy, sz);
        }
        if (sz != 0)
            add(sx, 0, sz);
    };
    const auto addYSide = [&] {
        add(0, sy, 0);
        if (sz != 0)
            add(0, sy, sz);
    };
    if (sx > 0)
        addXSide();
    if (sy > 0)
        addYSide();
    if (sz > 0)
        add(0, 0, 1);
    if (sx < 0)
        addXSide();
    if (sy < 0)
        addYSide();
    if (sz < 0)
        add(0, 0, -1);
    for (int i = 0; i < count; ++i) {
        int found = -1;
        if (utiFindXYZ(point, table, Bin(table, StoreKey(neighbours[i])), points, found))
            return found;
    }

    duplicate = 0;
    utiStoreNode(table, points, point, StoreKey(own));
    const int index = table.num_used - 1;
    LinkBehind(table, ownBin, predecessor, index);
    return index;
}

int utHashInsertPoint(utHashTable &table, std::vector<utPoint> &points, const utPoint &point,
                      utPoint &size, const utPoint &origin) {
    PrepareStore(table, size);
    const std::uint64_t key = StoreKey(StoreCellOf(point, size, origin));
    const int bin = Bin(table, key);
    // The chains stay sorted by x, which their searches rely on.
    int predecessor = -1;
    for (int i = table.bins[static_cast<std::size_t>(bin)];
         i >= 0 && points[static_cast<std::size_t>(i)].x <= point.x;
         i = table.links[static_cast<std::size_t>(i)].next)
        predecessor = i;
    utiStoreNode(table, points, point, key);
    const int index = table.num_used - 1;
    LinkBehind(table, bin, predecessor, index);
    return index;
}

int utHashStoreSegment(utHashTable &table, std::vector<utSegment> &segments, const utPoint &first,
                       const utPoint &second, utPoint &size, const utPoint &origin,
                       int &duplicate) {
    duplicate = 0;
    PrepareStore(table, size);
    const std::uint64_t firstKey = StoreKey(StoreCellOf(first, size, origin));
    const std::uint64_t secondKey = StoreKey(StoreCellOf(second, size, origin));
    // Both directions of a segment land in the same bin.
    const int bin = Bin(table, firstKey | secondKey);
    int last = -1;
    for (int i = table.bins[static_cast<std::size_t>(bin)]; i >= 0;
         i = table.links[static_cast<std::size_t>(i)].next) {
        const utSegment &stored = segments[static_cast<std::size_t>(i)];
        if (utiSameSegment(stored.first, stored.second, first, second, table.tol)) {
            duplicate = 1;
            return i;
        }
        last = i;
    }
    utiStoreSegment(table, segments, first, second, firstKey | secondKey);
    const int index = table.num_used - 1;
    LinkBehind(table, bin, last, index);
    return index;
}
