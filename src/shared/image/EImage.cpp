#include "shared/image/EImage.h"

namespace zyl {

bool EImage::GetBounds(Pt3d & /*a_min*/, Pt3d & /*a_max*/, bool /*a_reproject*/) const {
    return false;
}

} // namespace zyl

void GetImageIds(std::vector<int> &a_ids) { a_ids.clear(); }

zyl::EImage *FindImageById(int /*a_id*/) { return nullptr; }
