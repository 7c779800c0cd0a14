#include "zydf/ZyWrapPointLists.h"

#include "Shared1/util/ZYexception.h"
#include "zydf/ZfErrors.h"
#include "zydf/ZftHandle.h"

namespace {

struct ZwiPointXY {
    double x;
    double y;
};

ZftHandle zwiPointSequenceType(const ZftHandle &point) {
    return ZftType(H5Tvlen_create(point.Get()));
}

void zwiRequire(bool ok) {
    if (!ok)
        throw zyl::ZYFileError();
}

} // namespace

zf_hid_t zwiCreatePointType() {
    ZftHandle type = ZftType(H5Tcreate(H5T_COMPOUND, sizeof(ZwiPointXY)));
    zwiRequire(type.Valid() &&
               H5Tinsert(type.Get(), "x", HOFFSET(ZwiPointXY, x), H5T_NATIVE_DOUBLE) >= 0 &&
               H5Tinsert(type.Get(), "y", HOFFSET(ZwiPointXY, y), H5T_NATIVE_DOUBLE) >= 0);
    return type.Release();
}

bool zwWritePointsXY(const std::vector<std::vector<Pt2d>> &lists, zf_hid_t group,
                     const char *name) {
    try {
        ZftHandle point = ZftType(zwiCreatePointType());
        std::vector<std::vector<ZwiPointXY>> points(lists.size());
        std::vector<hvl_t> sequences(lists.size());
        for (size_t i = 0; i < lists.size(); ++i) {
            for (const Pt2d &p : lists[i])
                points[i].push_back({p.x, p.y});
            sequences[i].len = points[i].size();
            sequences[i].p = points[i].empty() ? nullptr : points[i].data();
        }
        ZftHandle sequence = zwiPointSequenceType(point);
        const hsize_t count = lists.size();
        ZftHandle space = ZftSpace(H5Screate_simple(1, &count, nullptr));
        zwiRequire(sequence.Valid() && space.Valid());
        ZftHandle dataset;
        {
            ZftSilence silence;
            dataset = ZftDataset(H5Dcreate2(group, name, sequence.Get(), space.Get(), H5P_DEFAULT,
                                            H5P_DEFAULT, H5P_DEFAULT));
        }
        zwiRequire(dataset.Valid());
        zwiRequire(H5Dwrite(dataset.Get(), sequence.Get(), H5S_ALL, H5S_ALL, H5P_DEFAULT,
                            sequences.data()) >= 0);
        return true;
    } catch (const zyl::ZYFileError &) {
        return false;
    }
}

bool zwReadPointsXY(std::vector<std::vector<Pt2d>> &lists, zf_hid_t group, const char *name) {
    try {
        ZftHandle point = ZftType(zwiCreatePointType());
        ZftHandle sequence = zwiPointSequenceType(point);
        ZftHandle dataset = ZftDataset(H5Dopen2(group, name, H5P_DEFAULT));
        zwiRequire(sequence.Valid() && dataset.Valid());
        ZftHandle space = ZftSpace(H5Dget_space(dataset.Get()));
        hsize_t count = 0;
        zwiRequire(space.Valid() && H5Sis_simple(space.Get()) > 0 &&
                   H5Sget_simple_extent_ndims(space.Get()) == 1 &&
                   H5Sget_simple_extent_dims(space.Get(), &count, nullptr) == 1);
        std::vector<hvl_t> sequences(static_cast<size_t>(count));
        zwiRequire(H5Dread(dataset.Get(), sequence.Get(), H5S_ALL, H5S_ALL, H5P_DEFAULT,
                           sequences.data()) >= 0);
        lists.assign(sequences.size(), {});
        for (size_t i = 0; i < sequences.size(); ++i) {
            const auto *points = static_cast<const ZwiPointXY *>(sequences[i].p);
            for (size_t j = 0; j < sequences[i].len; ++j)
                lists[i].emplace_back(points[j].x, points[j].y);
        }
        H5Dvlen_reclaim(sequence.Get(), space.Get(), H5P_DEFAULT, sequences.data());
        return true;
    } catch (const zyl::ZYFileError &) {
        return false;
    }
}
