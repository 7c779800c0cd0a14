#include "shared/image/OnlineImages.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaLatlon.h"
#include "shared/etree/ETreeItem.h"
#include "shared/etree/FindImageTreeItem.h"
#include "shared/general/gen_messages.h"
#include "shared/image/EImage.h"
#include "shared/mfc/RequestGraphicsRefresh.h"

#include <strings.h>

#include <stdexcept>

namespace zyl::Image2 {

OnlineImageRequest::OnlineImageRequest(std::string name, std::shared_ptr<LaCoordinateSystem> system,
                                       int keepProjection)
    : name(std::move(name)), system(std::move(system)), keepProjection(keepProjection) {}

OnlineImageRequest::OnlineImageRequest(std::string name, bool showChecked)
    : name(std::move(name)),
      system(std::make_shared<LaCoordinateSystem>(LaLatlon::CurrentCoordSys())), keepProjection(1),
      showChecked(showChecked) {}

bool LoadOnlineImage(OnlineImageRequest &request) {
    if (!request.name.empty())
        for (const auto &loaded : ImageList())
            if (strcasecmp(loaded->GetName().c_str(), request.name.c_str()) == 0)
                return false;
    const std::shared_ptr<EImage> image = NewImage(request.name);
    try {
        LaCoordinateSystem fallback(LaLatlon::CurrentCoordSys());
        LaCoordinateSystem &system = request.system ? *request.system : fallback;
        if (image->LoadOnlineLayer(request.name, request.keepProjection, system) == 18) {
            RemoveImage(image->GetId());
            return false;
        }
    } catch (const std::exception &error) {
        gnShowMessage(gnMessageInformation,
                      std::string("There was a problem loading the online image.  More "
                                  "information: ") +
                          error.what(),
                      false);
        RemoveImage(image->GetId());
        return false;
    }
    if (ETreeItem *item = FindImageTreeItem(image->GetId())) {
        image->treeItem = item;
        item->SetChecked(request.showChecked ? 1 : 0, true, true);
    }
    request.imageId = image->GetId();
    RequestGraphicsRefresh();
    return true;
}

} // namespace zyl::Image2
