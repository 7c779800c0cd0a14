#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

namespace zyl {

// A loaded image. Images are not loaded yet: none has bounds.
class EImage {
  public:
    virtual ~EImage() = default;
    // The image's bounds, reprojected into the display system when asked;
    // false when it has none.
    virtual bool GetBounds(Pt3d &a_min, Pt3d &a_max, bool a_reproject) const;

    // Set for online map layers.
    unsigned char isOnlineLayer = 0;
};

} // namespace zyl

// The ids of the loaded images (none until images can be loaded).
void GetImageIds(std::vector<int> &a_ids);
// The image with the id, or null.
zyl::EImage *FindImageById(int a_id);
