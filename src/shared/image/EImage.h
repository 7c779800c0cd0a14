#pragma once
// A georeferenced image held by shared pointer, read and exported through
// the GIS library, and the program's list of loaded images.
#include "Shared1/latlon/GmProjection.h"
#include "shared/image/WorldFiles.h"
#include "zylng/geometry/Pt.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zyl {

class ETreeItem;
class LaCoordinateSystem;
namespace transformer {
class Points;
}

class EImage {
  public:
    // Displayed, ID 0, no layer, not collar-cropped, not multi-resolution.
    explicit EImage(std::string name = {});
    ~EImage();
    EImage(const EImage &) = delete;
    EImage &operator=(const EImage &) = delete;

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const std::string &GetName() const { return m_name; }
    const std::string &GetPath() const { return m_path; }
    // The file of an image whose layer comes from elsewhere (an online map).
    void SetPath(const std::string &path) { m_path = path; }
    bool IsDisplayed() const { return m_displayed; }
    void SetDisplayed(bool on) { m_displayed = on; }
    bool IsGeoreferenced() const { return m_georeferenced; }
    bool IsCollarCropped() const { return m_collarCropped; }
    // Then the views are redrawn.
    void SetCollarCropping(bool on);
    bool IsMultiResolution() const { return m_multiResolution; }
    bool HasSdkLayer() const { return m_layer != nullptr; }
    Image2::RegistrationPoints &Registration() { return m_registration; }
    const Image2::RegistrationPoints &Registration() const { return m_registration; }

    // Opens the file as the image's layer. Its placement comes from its own
    // georeference or else from its world or registration file.
    bool Open(const std::string &path);
    int Width() const;
    int Height() const;
    // Whether the layer is an elevation grid.
    bool TestLayerInfoFlag() const;

    GmProjection GetProjection() const { return m_projection; }
    // The image is placed by the system from now on.
    void SetProjection(const GmProjection &projection);
    // Back to the current system, without registration.
    void ClearGeoreference();
    // Beside the image when the path is empty.
    bool WriteProjectionFile(const std::string &path) const;
    std::optional<int> GetElevationUnits() const { return m_elevationUnits; }
    void SetElevationUnits(int units) { m_elevationUnits = units; }

    // Writes the image at its pixel size times the scale in the format of
    // the code, then, when it has no projection of its own, the world file
    // (and local projection file) that place it. False with a message.
    bool Export(const std::string &path, int code, bool elevation, double scale) const;
    // The ".wld" file beside the image from its registration points.
    bool WriteWorldFile() const;
    // The corners of the placed image in its own system; false when it is
    // not placed. Images are not reprojected yet, so a_reproject changes
    // nothing.
    bool GetBounds(Pt3d &a_min, Pt3d &a_max, bool a_reproject) const;

    // The image's answer to a change of its coordinate system, given the
    // transformer between the two systems (any other kind changes nothing).
    // From a global system the layer keeps its own projection, in which it
    // is drawn; between two local systems the registration's world points
    // are converted. A failed conversion throws and changes nothing.
    void Reproject(const std::shared_ptr<transformer::Points> &request);

    // Makes the online source of that name the image's layer. Without keepProjection the system,
    // and the display's, take the layer's projection; with it the system must be a global one. 0
    // when loaded, 18 when no source was chosen (an empty name); other failures throw
    // std::runtime_error with the text to show.
    int LoadOnlineLayer(const std::string &name, int keepProjection, LaCoordinateSystem &system);

    // Set for online map layers.
    unsigned char isOnlineLayer = 0;
    // The image's project-explorer item, or none.
    ETreeItem *treeItem = nullptr;

  private:
    struct Layer;

    int m_id = 0;
    std::string m_name;
    std::string m_path;
    bool m_displayed = true;
    bool m_georeferenced = false;
    bool m_collarCropped = false;
    bool m_multiResolution = false;
    Image2::RegistrationPoints m_registration;
    GmProjection m_projection;
    std::optional<int> m_elevationUnits;
    std::unique_ptr<Layer> m_layer;
};

// The loaded images, in loading order.
const std::vector<std::shared_ptr<EImage>> &ImageList();
// Adds a new image under the next free ID and returns it.
std::shared_ptr<EImage> NewImage(const std::string &name);
// Takes the image out of the list; the views are redrawn.
void RemoveImage(int id);
std::shared_ptr<EImage> FindImageById(int id);
// The ids of the loaded images, in loading order.
void GetImageIds(std::vector<int> &a_ids);
int CountDisplayedImages();
// What redraws the graphics views after an image changed; installed by the
// graphics window, nothing until then.
std::function<void()> &ImageRedrawHook();

} // namespace zyl
