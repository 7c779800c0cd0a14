#pragma once

#include "Shared1/opengl/PlainSignal.h"
#include "shared/view/vwProjectionKind.h"
#include "shared/view/vwViewTransform.h"
#include "zylng/geometry/Pt.h"

#include <deque>
#include <functional>
#include <memory>

namespace zyl {
class Lighting;
}

namespace zyl::opengl {

// One camera setting; the view keeps a history of them.
class ViewParameters {
  public:
    virtual ~ViewParameters() = default;
    double rotation = 0; // degrees about z
    double tilt = 90;    // elevation of the line of sight; 90 looks down
    double width = 0;    // world units across the viewport
    double height = 0;   // world units up the viewport
    double eyeDistance = 2.0;
    Pt3d centre; // z held magnified
    Pt3d up;
};

// The orthographic camera of one canvas: rotation, tilt, z magnification,
// centre and size, with the conversions between world, rotated view,
// screen and pixel coordinates. Screen coordinates run from the top-left
// corner of the viewport with y downward. View kinds: 0 front, 1 side,
// 2 plan, 3 oblique, 5 bottom, 6 any other. View modes: 0 world camera,
// 1 pixel overlay with y down, 2 pixel overlay with y up.
class View {
  public:
    // Becomes the current view when none is; shares the global lighting.
    View();
    virtual ~View();
    View(const View &) = delete;
    View &operator=(const View &) = delete;

    // Becomes the current view and loads both matrices.
    void MakeCurrent();
    void ApplyModelView();
    void ApplyProjection();
    void SetViewMode(int mode);
    int GetViewMode() const { return m_viewMode; }
    int GetViewKind() const { return m_viewKind; }
    void SetViewportSize(unsigned width, unsigned height);

    void UpdateRotation();
    void UpdateScales();
    void UpdateKind();
    void UpdateAutoSnapIncrement();
    Pt3d GetEyePoint() const;
    Pt3d ComputeUpVector() const;

    // Magnifies z and, unless this is a plan view, rotates into view axes.
    void RotatePoint(double &x, double &y, double &z) const;
    void SnapPoint(double &a, double &b) const;
    double WorldToScreen(const Pt3d &point, double &sx, double &sy) const;
    void WorldToPixel(const Pt3d &point, int &x, int &y) const;
    void PixelToViewPlane(double x, double y, double &vx, double &vy) const;
    // The snapped point of the plane the view looks at; false for oblique
    // views, whose point is (pixel x, pixel y, largest double).
    bool PixelToPlane(const int pixel[2], Pt3d &point) const;
    void SnapPixel(int pixel[2], Pt3d &point) const;
    // The world z at which (x, y) has the view y vy; false when the line of
    // sight lies in the plane.
    bool ZFromScreenY(double x, double y, double vy, double &z) const;

    // Null outputs are skipped.
    void GetViewExtents(double *xmin, double *ymin, double *zmin, double *xmax, double *ymax,
                        double *zmax) const;
    void GetCameraParameters(double focal[4], double up[4], double direction[4], double &width,
                             double &height);
    // Only a plan view has plan extents.
    bool GetPlanExtents(double *xmin, double *ymin, double *xmax, double *ymax) const;

    ViewParameters &CurrentParameters() { return m_savedViews[m_currentIndex]; }
    const ViewParameters &CurrentParameters() const { return m_savedViews[m_currentIndex]; }
    void GetViewParameters(double &rotation, double &tilt, Pt3d &centre, double &width,
                           double &height) const;
    double GetRotation() const { return CurrentParameters().rotation; }
    double GetTilt() const { return CurrentParameters().tilt; }
    Pt3d GetCentre() const { return CurrentParameters().centre; }
    double GetPixelSize() const { return 1.0 / m_scaleX; }
    Pt3d GetViewOffset() const { return m_viewOffset; }
    // Returns the current view's mode; in mode 0 the offset is subtracted.
    int SubtractViewOffset(Pt3d &point) const;

    const std::shared_ptr<Lighting> &GetLighting() const { return m_lighting; }

    int ConnectOffsetChanged(std::function<void()> slot);
    int ConnectViewChanged(std::function<void()> slot);

    double ScaleX() const { return m_scaleX; }
    double ScaleY() const { return m_scaleY; }
    double OffsetX() const { return m_offsetX; }
    double OffsetY() const { return m_offsetY; }
    double GetZMagnification() const { return m_zMagnification; }
    void SetZMagnification(double zMagnification) { m_zMagnification = zMagnification; }
    bool GetAutoZMagnification() const { return m_autoZMagnification; }
    void SetAutoZMagnification(bool on) { m_autoZMagnification = on; }
    void SetSnapIncrement(bool fixedSnap, double increment);
    double AutoSnapIncrement() const { return m_autoSnapIncrement; }
    const double *RotationMatrix() const { return m_rotation; }

    // Refits the camera: fit kind 0 keeps the box, 1 fits a world box, 2 a
    // box in rotated coordinates. True when the view offset moved.
    bool SetViewBox(int fitKind, bool adjustAspect, double xmin, double ymin, double zmin,
                    double xmax, double ymax, double zmax, bool push);
    void FitAspect();
    void SetSizeFromBox(const Pt3d &min, const Pt3d &max);
    void UpdateEyeDistance(double depth);
    void PushSavedView(const ViewParameters &parameters);
    void ClearSavedViews();
    // One world unit per pixel, drawing in pixel mode 2 until a scene is fitted.
    void ResetView();

    // Navigation. Pixel amounts are client pixels, y downward; push asks for
    // a new saved view first.
    void SetViewParameters(double rotation, double tilt, const Pt3d &centre, double size,
                           bool sizeIsHeight);
    void SetRotationAndTilt(double rotation, double tilt);
    void SetCurrentParameters(const ViewParameters &parameters);
    // Kinds 0 to 3, 5 and 6 orient; 4 steps back, 7 forward.
    void SetStandardView(int kind);
    void Pan(int dx, int dy, bool push);
    void RotateByPixels(int dx, int dy, bool push);
    void ZoomInAt(int x, int y, bool push);
    void ZoomOutAt(int x, int y, bool push);
    // A rectangle without width or height is ignored.
    void ZoomInToRectangle(const int corner1[2], const int corner2[2], bool push);
    void ZoomOutFromRectangle(const int corner1[2], const int corner2[2], bool push);
    void ZoomByPixels(int dy, bool push);
    void PreviousView();
    void NextView();
    bool CanGoBack() const { return m_currentIndex > 0; }
    bool CanGoForward() const { return m_currentIndex + 1 != m_savedViews.size(); }
    // The entry before the current one, or the first.
    const ViewParameters &PreviousParameters() const;
    std::size_t SavedViewCount() const { return m_savedViews.size(); }
    unsigned SavedViewIndex() const { return m_currentIndex; }
    // Fits the depth range to the scene; false when it is empty or the eye
    // sits on the centre.
    bool FitDepthToScene();
    void SetZRange(double zmin, double zmax);

  private:
    // Brings (x, y) to the middle and scales the size by the factor.
    void ZoomAt(int x, int y, bool push, double factor);
    void ZoomToRectangle(const int corner1[2], const int corner2[2], bool push, bool zoomIn);

    std::shared_ptr<Lighting> m_lighting;
    PlainSignal m_offsetChanged;
    PlainSignal m_viewChanged;
    bool m_fixedSnap = false;
    bool m_autoSnap = true;
    double m_fixedSnapIncrement = 0.01;
    double m_autoSnapIncrement = 0.01;
    double m_zMagnification = 1.0;
    bool m_autoZMagnification = true;
    double m_rotation[16] = {};
    unsigned m_viewportWidth = 1000;
    unsigned m_viewportHeight = 1000;
    double m_scaleX = 0;
    double m_scaleY = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
    int m_viewKind = 2;
    double m_nearFactor = 0.5;
    double m_farFactor = 1.5;
    Pt3d m_viewOffset;
    int m_viewMode = 2;
    std::deque<ViewParameters> m_savedViews{1};
    unsigned m_currentIndex = 0;
};

struct PixelRecord {
    int x = 0;
    int y = 0;
};

} // namespace zyl::opengl

// The current view, and the conversions and settings on it. All but
// vwGetCurrentView, vwHasCurrentView and vwPixelToPlane need a current view.
// The current view also answers the queries of vwViewTransform.h and
// vwProjectionKind.h (scales, z magnification, screen and view coordinates,
// projection kind), which hold without one too.
zyl::opengl::View *vwGetCurrentView();
bool vwHasCurrentView();
double vwGetOffsetX();
double vwGetOffsetY();
double vwGetPixelSizeX();
void vwSetAutoZMagnification(bool on);
bool vwGetAutoZMagnification();
void vwSetSnapIncrement(bool fixedSnap, double increment);
double vwGetRotation();
double vwGetTilt();
double vwWorldToScreenX(double x);
double vwWorldToScreenY(double y);
double vwWorldToScreenXYZ(double x, double y, double z, double &sx, double &sy);
void vwPointToPixel(const Pt3d &point, int pixel[2]);
void vwPointToPixel2(const Pt3d &point, int &x, int &y);
zyl::opengl::PixelRecord vwPointToPixelRecord(const Pt3d &point);
void vwPixelToWorld(int x, int y, double &vx, double &vy);
// True on failure, also without a current view.
bool vwPixelToPlane(const int pixel[2], Pt3d &point);
void vwSnapPixel(int pixel[2], Pt3d &point);
void vwZFromScreenY(double x, double y, double vy, double &z, bool &failed);
void vwRotateCoordinates(double &x, double &y, double &z);
void vwRotatePoint(Pt3d &point);
void vwRotatePointCopy(const Pt3d &point, Pt3d &copy);
void vwUnrotatePoint(Pt3d &point);
Pt3d vwGetViewOffset();
int vwSubtractViewOffset(Pt3d &point);
inline int vwToViewCoords(Pt3d &point) { return vwSubtractViewOffset(point); }
void vwGetViewExtents(double *xmin, double *ymin, double *zmin, double *xmax, double *ymax,
                      double *zmax);
void vwGetCameraParameters(double focal[4], double up[4], double direction[4], double &width,
                           double &height);
// True when the view is not a plan view.
bool vwGetPlanExtents(double *xmin, double *ymin, double *xmax, double *ymax);
int vwGetViewMode();

// Navigation of the current view.
bool vwFitViewToBox(int fitKind, bool adjustAspect, double xmin, double ymin, double zmin,
                    double xmax, double ymax, double zmax, bool push);
void vwSetViewParameters(double rotation, double tilt, const Pt3d &centre, double size,
                         bool sizeIsHeight);
void vwSetRotationAndTilt(double rotation, double tilt);
void vwSetStandardView(int kind);
// Also sends drawing to the back buffer in view mode 0.
void vwResetView();
// Keeps the picture: the centre's z follows the new magnification.
void vwSetZMagnification(double zMagnification);
void vwPan(int dx, int dy, bool push);
void vwRotateByPixels(int dx, int dy, bool push);
void vwZoomInAt(int x, int y);
void vwZoomOutAt(int x, int y);
void vwZoomInToRectangle(const int corner1[2], const int corner2[2]);
void vwZoomOutFromRectangle(const int corner1[2], const int corner2[2]);
void vwZoomByPixels(int dy, bool push);
