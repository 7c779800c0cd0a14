#include "shared/image/ImageProjections.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "shared/image/EImage.h"
#include "shared/image/ImageFileSupport.h"
#include "zylng/misc/ZyEnsure.h"

namespace zyl::Image2 {

void SetProjection(EImage *a_img, const LaCoordinateSystem &system) {
    ZY_ENSURE_TRUE_VOID(a_img);
    GmProjection projection;
    system.GetProjection(projection);
    a_img->SetProjection(projection);
    a_img->WriteProjectionFile("");
    if (a_img->TestLayerInfoFlag())
        a_img->SetElevationUnits(VerticalUnitsToSdkElevationUnits(system.VertUnits()));
}

void SetProjection(int id, const LaCoordinateSystem &system) {
    const std::shared_ptr<EImage> image = FindImageById(id);
    ZY_ENSURE_TRUE_VOID(image);
    SetProjection(image.get(), system);
    if (ImageRedrawHook())
        ImageRedrawHook()();
}

bool IsImageGeoreferenced(int id) {
    const std::shared_ptr<EImage> image = FindImageById(id);
    return image && image->IsGeoreferenced();
}

void GetImageCoordinateSystem(int id, LaCoordinateSystem &system) {
    const std::shared_ptr<EImage> image = FindImageById(id);
    if (!image)
        return;
    if (!image->IsGeoreferenced()) {
        system = LaCoordinateSystem();
        return;
    }
    system.SetProjection(image->GetProjection());
    if (image->TestLayerInfoFlag())
        system.SetVertUnits(
            std::int16_t(SdkElevationUnitsToVerticalUnits(image->GetElevationUnits().value_or(0))));
}

bool ReprojectImage(int id, const std::shared_ptr<transformer::Points> &request) {
    const std::shared_ptr<EImage> image = FindImageById(id);
    if (!image)
        return false;
    image->Reproject(request);
    return true;
}

} // namespace zyl::Image2
