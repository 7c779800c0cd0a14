#pragma once
// Loading an online map source as an image, for the online maps dialog and
// for projects that saved online images.
#include <memory>
#include <string>

namespace zyl {
class LaCoordinateSystem;
}

namespace zyl::Image2 {

struct OnlineImageRequest {
    // The dialog's request: the image is shown checked.
    OnlineImageRequest(std::string name, std::shared_ptr<LaCoordinateSystem> system,
                       int keepProjection);
    // A project's request: in the current display system, which is kept.
    OnlineImageRequest(std::string name, bool showChecked);

    // Empty: no source was chosen.
    std::string name;
    std::shared_ptr<LaCoordinateSystem> system;
    int keepProjection;
    int imageId = -1;
    bool showChecked = true;
};

// Loads the source as a new image, checks its explorer item as asked and
// requests a redraw. False, with the image removed again, when a loaded
// image has that name already, no source was chosen, or loading failed
// (which is shown as an information message).
bool LoadOnlineImage(OnlineImageRequest &request);

} // namespace zyl::Image2
