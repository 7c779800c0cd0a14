#pragma once

#include "Shared1/fonts/Color4.h"
#include "zylng/geometry/Pt.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zyl::opengl {
class Device;
class FrameBufferBase;
class View;
} // namespace zyl::opengl

// A moment of a film loop's KMZ time spans, to the whole second.
using KmzTimePoint = std::chrono::sys_seconds;

// The KMZ archive that a film loop writes beside its AVI: one ground overlay
// (or one pyramid of tiles) per frame and dataset, and point placemarks of a
// scatter dataset, each with its time span. This record holds the options the
// film loop code reads and writes; it writes no archive itself, so its export
// switch stays off and its operations do nothing. The archive writer derives
// from it and takes its place through kmzGetFilmLoopExporter.
class KmzFilmLoopExporter {
  public:
    KmzFilmLoopExporter();
    virtual ~KmzFilmLoopExporter() = default;

    // "Export to KMZ (Google Earth)".
    virtual bool GetExport() const { return false; }
    virtual void SetExport(bool) {}
    // Export switch and tiling switch both on.
    bool IsTiled() const { return GetExport() && tiled; }

    // Takes the path of the KMZ to write and starts a new document there.
    virtual void SetPath(const std::string &path) { m_path = path; }
    const std::string &GetPath() const { return m_path; }
    std::string GetFolder() const;
    std::string GetFileName() const;
    // Where the images of the frames wait until they go into the archive.
    virtual std::string GetTilePrefix() const;

    // The image of the frame as a ground overlay over the data's extent,
    // named after the current dataset, with the altitude settings.
    virtual void AddFrameOverlay(KmzTimePoint, KmzTimePoint, zyl::opengl::FrameBufferBase &) {}
    // A placemark at longitude, latitude and height.
    virtual void AddPointPlacemark(const Pt3d &, const zyl::Color4 &, double, KmzTimePoint,
                                   KmzTimePoint) {}
    // Draws the current view enlarged by the scale into the named tiles.
    virtual void RenderTiles(zyl::opengl::Device &, zyl::opengl::View &, int,
                             const std::vector<std::string> &) {}
    // The tiles of every tier of one frame, with its time span.
    virtual void ExportImagesToKmz(KmzTimePoint, KmzTimePoint, const std::vector<std::string> &) {}
    // Moves the images collected so far into the archive.
    virtual void Flush() {}
    // Flushes, finishes the KMZ file and lets the document go.
    virtual void Close() {}

    std::string documentName = "YVD FilmLoop";
    // The dataset whose frames are being added.
    std::string datasetName;
    // 0 clamp to ground, 1 absolute at `altitude` metres.
    int altitudeMode = 0;
    double altitude = 10000.0;
    bool tiled = true;
    int tierCount = 3;

  private:
    std::string m_path;
};

// The program's one exporter; replacing it installs another.
std::shared_ptr<KmzFilmLoopExporter> &kmzGetFilmLoopExporter();
