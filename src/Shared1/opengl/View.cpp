#include "Shared1/opengl/View.h"

#include "Shared1/lighting/GlobalLighting.h"
#include "Shared1/logging/DebugLog.h"
#include "Shared1/num_util/Rounding.h"
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/GlProcessState.h"
#include "shared/graphics/gl/grDrawBuffer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace zyl::opengl {

namespace {

constexpr double VIEW_DEGREES_TO_RADIANS = 0.017453292519943295;
constexpr double VIEW_TOLERANCE = 1e-6;
constexpr unsigned VIEW_MAX_SAVED = 100;

// An unlimited depth range for looking at what the depth range cuts off.
bool DisplayVisibleDebugSwitch() {
    static const bool on = DebugSwitchIsOn("zyl_display_visible");
    return on;
}

Pt3d NormalisedOrZero(const Pt3d &v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length <= VIEW_TOLERANCE)
        return {0, 0, 0};
    return v / length;
}

// The mode of the current view; the world camera's offset applies only in 0.
int CurrentViewMode() {
    const View *view = GlState().currentView;
    return view ? view->GetViewMode() : -1;
}

Pt3d ViewCross(const Pt3d &a, const Pt3d &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

} // namespace

View::View() : m_lighting(GlobalLighting::Instance()->GetLighting()) {
    UpdateRotation();
    if (!GlState().currentView)
        GlState().currentView = this;
}

View::~View() {
    if (GlState().currentView == this)
        GlState().currentView = nullptr;
}

void View::MakeCurrent() {
    GlState().currentView = this;
    ApplyModelView();
    ApplyProjection();
}

void View::ApplyModelView() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (m_viewMode != 0)
        return;
    Pt3d eye = GetEyePoint();
    Pt3d centre = CurrentParameters().centre;
    const Pt3d &up = CurrentParameters().up;
    if (CurrentViewMode() == 0) {
        eye = eye - m_viewOffset;
        centre = centre - m_viewOffset;
    }
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, up.x, up.y, up.z);
}

void View::ApplyProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const ViewParameters &p = CurrentParameters();
    int left = 0, top = 0, right = 0, bottom = 0;
    if ((m_viewMode == 1 || m_viewMode == 2) && GlState().currentDevice)
        GlState().currentDevice->GetViewport(left, top, right, bottom);
    switch (m_viewMode) {
    case 0:
        if (DisplayVisibleDebugSwitch())
            glOrtho(-p.width / 2, p.width / 2, -p.height / 2, p.height / 2, -3.4028234663852886e38,
                    3.4028234663852886e38);
        else
            glOrtho(-p.width / 2, p.width / 2, -p.height / 2, p.height / 2,
                    p.eyeDistance * m_nearFactor, p.eyeDistance * m_farFactor);
        break;
    case 1:
        glOrtho(left, right - 1, bottom - 1, top, 1, -1);
        break;
    case 2:
        glOrtho(left, right, top, bottom, 1, -1);
        break;
    default:
        break;
    }
}

void View::SetViewMode(int mode) {
    if (mode == m_viewMode)
        return;
    // While printing, the overlay modes draw with the view saved before the
    // page view, and the world mode with the page view.
    const Device *device = GlState().currentDevice;
    if (device && device->IsFixedSize()) {
        bool stepped = false;
        if (mode == 1 && m_currentIndex > 0) {
            --m_currentIndex;
            stepped = true;
        } else if (mode != 1 && m_currentIndex + 1 < m_savedViews.size()) {
            ++m_currentIndex;
            stepped = true;
        }
        if (stepped) {
            UpdateScales();
            UpdateKind();
        }
    }
    m_viewMode = mode;
    ApplyModelView();
    ApplyProjection();
}

void View::SetViewportSize(unsigned width, unsigned height) {
    m_viewportWidth = width;
    m_viewportHeight = height;
}

void View::UpdateRotation() {
    const double theta = GetRotation() * VIEW_DEGREES_TO_RADIANS;
    const double phi = GetTilt() * VIEW_DEGREES_TO_RADIANS;
    const double ct = std::cos(theta), st = std::sin(theta);
    const double cp = std::cos(phi), sp = std::sin(phi);
    double *m = m_rotation;
    m[0] = ct, m[1] = -sp * st, m[2] = cp * st, m[3] = 0;
    m[4] = st, m[5] = sp * ct, m[6] = -cp * ct, m[7] = 0;
    m[8] = 0, m[9] = cp, m[10] = sp, m[11] = 0;
    m[12] = m[13] = m[14] = 0, m[15] = 1;
}

void View::UpdateScales() {
    ViewParameters &p = CurrentParameters();
    if (p.width < -VIEW_TOLERANCE)
        p.width = VIEW_TOLERANCE;
    if (p.height < -VIEW_TOLERANCE)
        p.height = VIEW_TOLERANCE;
    m_scaleX = m_viewportWidth / p.width;
    m_scaleY = -(m_viewportHeight / p.height);
    double cx = p.centre.x, cy = p.centre.y, cz = p.centre.z / m_zMagnification;
    RotatePoint(cx, cy, cz);
    m_offsetX = -(cx - p.width * 0.5) * m_scaleX;
    m_offsetY = (cy / p.height + 0.5) * m_viewportHeight;
}

void View::UpdateKind() {
    const double r = GetRotation(), t = GetTilt();
    if (r == 0 && t == 0)
        m_viewKind = 0;
    else if (r == 0 && t == 90)
        m_viewKind = 2;
    else if (r == 90 && t == 0)
        m_viewKind = 1;
    else if (r == 180 && t == -90)
        m_viewKind = 5;
    else if (r == 45 && t == 30)
        m_viewKind = 3;
    else
        m_viewKind = 6;
}

void View::UpdateAutoSnapIncrement() {
    const double a = std::fabs(std::min(1.0 / m_scaleX, 1.0 / m_scaleY));
    if (std::fabs(a * 1.1920928955078125e-7) >= std::fabs(a))
        m_autoSnapIncrement = 1.0;
    else
        m_autoSnapIncrement = std::pow(10.0, RoundToInteger(std::log10(a)) - 1);
}

Pt3d View::GetEyePoint() const {
    const ViewParameters &p = CurrentParameters();
    const double theta = p.rotation * VIEW_DEGREES_TO_RADIANS;
    const double phi = p.tilt * VIEW_DEGREES_TO_RADIANS;
    const Pt3d direction(std::sin(theta) * std::cos(phi), -std::cos(theta) * std::cos(phi),
                         std::sin(phi));
    return p.centre + direction * p.eyeDistance;
}

Pt3d View::ComputeUpVector() const {
    const double theta = GetRotation() * VIEW_DEGREES_TO_RADIANS;
    const double phi = GetTilt() * VIEW_DEGREES_TO_RADIANS;
    return {-std::sin(phi) * std::sin(theta), std::sin(phi) * std::cos(theta), std::cos(phi)};
}

void View::RotatePoint(double &x, double &y, double &z) const {
    z *= m_zMagnification;
    if (m_viewKind == 2)
        return;
    const double *m = m_rotation;
    const double rx = m[0] * x + m[4] * y + m[8] * z;
    const double ry = m[1] * x + m[5] * y + m[9] * z;
    const double rz = m[2] * x + m[6] * y + m[10] * z;
    x = rx, y = ry, z = rz;
}

void View::SnapPoint(double &a, double &b) const {
    double increment = 0;
    if (m_fixedSnap)
        increment = m_fixedSnapIncrement;
    else if (m_autoSnap)
        increment = m_autoSnapIncrement;
    else
        return;
    a = RoundToInteger(a / increment) * increment;
    b = RoundToInteger(b / increment) * increment;
}

double View::WorldToScreen(const Pt3d &point, double &sx, double &sy) const {
    const double *m = m_rotation;
    const double z = m_zMagnification * point.z;
    const double x = m[0] * point.x + m[4] * point.y + m[8] * z;
    const double y = m[1] * point.x + m[5] * point.y + m[9] * z;
    sx = GlState().pixelScaleX * (x * m_scaleX + m_offsetX);
    sy = GlState().pixelScaleY * (y * m_scaleY + m_offsetY);
    return sy;
}

void View::WorldToPixel(const Pt3d &point, int &x, int &y) const {
    double sx = 0, sy = 0;
    WorldToScreen(point, sx, sy);
    x = static_cast<int>(RoundToInteger(sx));
    y = static_cast<int>(RoundToInteger(sy));
}

void View::PixelToViewPlane(double x, double y, double &vx, double &vy) const {
    vx = (x / GlState().pixelScaleX - m_offsetX) / m_scaleX;
    vy = (y / GlState().pixelScaleY - m_offsetY) / m_scaleY;
}

bool View::PixelToPlane(const int pixel[2], Pt3d &point) const {
    double c = 0, h = 0;
    PixelToViewPlane(pixel[0], pixel[1], c, h);
    switch (m_viewKind) {
    case 2:
        point = {c, h, 0};
        SnapPoint(point.x, point.y);
        return true;
    case 0:
        point = {c, 0, h};
        SnapPoint(point.x, point.z);
        point.z /= m_zMagnification;
        return true;
    case 1:
        point = {0, c, h};
        SnapPoint(point.y, point.z);
        point.z /= m_zMagnification;
        return true;
    default:
        break;
    }
    if (GetTilt() == 90) {
        const double *m = m_rotation;
        point = {m[0] * c + m[1] * h, m[4] * c + m[5] * h, 0};
        SnapPoint(point.x, point.y);
        return true;
    }
    point = {static_cast<double>(pixel[0]), static_cast<double>(pixel[1]), DBL_MAX};
    return false;
}

void View::SnapPixel(int pixel[2], Pt3d &point) const {
    if (!PixelToPlane(pixel, point))
        return;
    double sx = 0, sy = 0;
    WorldToScreen(point, sx, sy);
    pixel[0] = static_cast<int>(sx + 0.5);
    pixel[1] = static_cast<int>(sy + 0.5);
}

bool View::ZFromScreenY(double x, double y, double vy, double &z) const {
    const double *m = m_rotation;
    if (std::fabs(m[9]) <= VIEW_TOLERANCE)
        return false;
    z = (vy - m[1] * x - m[5] * y) / m[9] / m_zMagnification;
    return true;
}

void View::GetViewExtents(double *xmin, double *ymin, double *zmin, double *xmax, double *ymax,
                          double *zmax) const {
    const ViewParameters &p = CurrentParameters();
    const Pt3d eye = GetEyePoint();
    const Pt3d d = NormalisedOrZero(eye - p.centre);
    const Pt3d r = NormalisedOrZero(ViewCross(p.up, d));
    const Pt3d nearCentre = eye - d * (p.eyeDistance * m_nearFactor);
    const Pt3d farCentre = eye - d * (p.eyeDistance * m_farFactor);
    Pt3d low(DBL_MAX, DBL_MAX, DBL_MAX), high(-DBL_MAX, -DBL_MAX, -DBL_MAX);
    for (const Pt3d &planeCentre : {nearCentre, farCentre})
        for (double sr : {-1.0, 1.0})
            for (double su : {-1.0, 1.0}) {
                const Pt3d corner =
                    planeCentre + r * (sr * p.width / 2) + p.up * (su * p.height / 2);
                low = {std::min(low.x, corner.x), std::min(low.y, corner.y),
                       std::min(low.z, corner.z)};
                high = {std::max(high.x, corner.x), std::max(high.y, corner.y),
                        std::max(high.z, corner.z)};
            }
    if (xmin)
        *xmin = low.x;
    if (ymin)
        *ymin = low.y;
    if (zmin)
        *zmin = low.z / m_zMagnification;
    if (xmax)
        *xmax = high.x;
    if (ymax)
        *ymax = high.y;
    if (zmax)
        *zmax = high.z / m_zMagnification;
}

void View::GetCameraParameters(double focal[4], double up[4], double direction[4], double &width,
                               double &height) {
    ViewParameters &p = CurrentParameters();
    p.up = ComputeUpVector();
    const Pt3d unitUp = NormalisedOrZero(p.up);
    const Pt3d unitDirection = NormalisedOrZero(GetEyePoint() - p.centre);
    const auto store = [](double out[4], const Pt3d &v) {
        out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = 1.0;
    };
    store(focal, p.centre);
    store(up, unitUp);
    store(direction, unitDirection);
    width = p.width;
    height = p.height;
}

bool View::GetPlanExtents(double *xmin, double *ymin, double *xmax, double *ymax) const {
    if (m_viewKind != 2)
        return false;
    const ViewParameters &p = CurrentParameters();
    if (xmin)
        *xmin = p.centre.x - p.width * 0.5;
    if (xmax)
        *xmax = p.centre.x + p.width * 0.5;
    if (ymin)
        *ymin = p.centre.y - p.height * 0.5;
    if (ymax)
        *ymax = p.centre.y + p.height * 0.5;
    return true;
}

void View::GetViewParameters(double &rotation, double &tilt, Pt3d &centre, double &width,
                             double &height) const {
    const ViewParameters &p = CurrentParameters();
    rotation = p.rotation;
    tilt = p.tilt;
    centre = p.centre;
    width = p.width;
    height = p.height;
}

int View::SubtractViewOffset(Pt3d &point) const {
    const int mode = CurrentViewMode();
    if (mode == 0)
        point = point - m_viewOffset;
    return mode;
}

int View::ConnectOffsetChanged(std::function<void()> slot) {
    return m_offsetChanged.Connect(std::move(slot));
}

int View::ConnectViewChanged(std::function<void()> slot) {
    return m_viewChanged.Connect(std::move(slot));
}

void View::SetSnapIncrement(bool fixedSnap, double increment) {
    m_fixedSnap = fixedSnap;
    m_fixedSnapIncrement = increment;
}

bool View::SetViewBox(int fitKind, bool adjustAspect, double xmin, double ymin, double zmin,
                      double xmax, double ymax, double zmax, bool push) {
    m_viewChanged.Raise();
    const Pt3d oldOffset = m_viewOffset;
    m_viewMode = 0;
    UpdateRotation();
    if (push)
        PushSavedView(CurrentParameters());
    if (fitKind != 0) {
        ViewParameters &p = CurrentParameters();
        Pt3d centre((xmin + xmax) / 2, (ymin + ymax) / 2, (zmin + zmax) / 2);
        if (fitKind == 2) {
            const double *m = m_rotation;
            centre = {m[0] * centre.x + m[1] * centre.y + m[2] * centre.z,
                      m[4] * centre.x + m[5] * centre.y + m[6] * centre.z,
                      (m[8] * centre.x + m[9] * centre.y + m[10] * centre.z) / m_zMagnification};
        }
        centre.z *= m_zMagnification;
        if (std::fabs(xmax - xmin) > VIEW_TOLERANCE)
            p.centre = centre;
        Pt3d low(std::min(xmin, xmax), std::min(ymin, ymax), std::min(zmin, zmax));
        Pt3d high(std::max(xmin, xmax), std::max(ymin, ymax), std::max(zmin, zmax));
        if (fitKind != 2) {
            const bool offsetOutside = m_viewOffset.x < low.x || m_viewOffset.x > high.x ||
                                       m_viewOffset.y < low.y || m_viewOffset.y > high.y ||
                                       m_viewOffset.z < low.z || m_viewOffset.z > high.z;
            if (offsetOutside) {
                m_viewOffset = {p.centre.x, p.centre.y, 0};
                m_offsetChanged.Raise();
            }
            Pt3d rotatedLow(DBL_MAX, DBL_MAX, DBL_MAX), rotatedHigh(-DBL_MAX, -DBL_MAX, -DBL_MAX);
            for (double x : {xmin, xmax})
                for (double y : {ymin, ymax})
                    for (double z : {zmin, zmax}) {
                        double rx = x, ry = y, rz = z;
                        RotatePoint(rx, ry, rz);
                        rotatedLow = {std::min(rotatedLow.x, rx), std::min(rotatedLow.y, ry),
                                      std::min(rotatedLow.z, rz)};
                        rotatedHigh = {std::max(rotatedHigh.x, rx), std::max(rotatedHigh.y, ry),
                                       std::max(rotatedHigh.z, rz)};
                    }
            low = rotatedLow;
            high = rotatedHigh;
        }
        SetSizeFromBox(low, high);
        if (adjustAspect)
            FitAspect();
        UpdateEyeDistance(p.eyeDistance);
        ApplyModelView();
        ApplyProjection();
    } else if (adjustAspect) {
        FitAspect();
    }
    UpdateScales();
    UpdateAutoSnapIncrement();
    m_viewMode = 0;
    return !(m_viewOffset == oldOffset);
}

void View::FitAspect() {
    ViewParameters &p = CurrentParameters();
    if (p.width < VIEW_TOLERANCE && p.height < VIEW_TOLERANCE)
        p.width = p.height = 1;
    const double g = p.width < VIEW_TOLERANCE ? DBL_MAX : p.height / p.width;
    const double h = static_cast<double>(m_viewportHeight) / m_viewportWidth;
    if (h - g > VIEW_TOLERANCE || std::fabs(g - h) <= VIEW_TOLERANCE)
        p.height = p.width * h;
    else
        p.width = p.height / h;
}

void View::SetSizeFromBox(const Pt3d &min, const Pt3d &max) {
    ViewParameters &p = CurrentParameters();
    p.width = max.x - min.x;
    p.height = max.y - min.y;
    p.eyeDistance = max.z - min.z;
}

void View::UpdateEyeDistance(double depth) {
    ViewParameters &p = CurrentParameters();
    p.eyeDistance = std::sqrt(p.width * p.width + depth * depth + p.height * p.height);
}

void View::PushSavedView(const ViewParameters &parameters) {
    const ViewParameters copy = parameters;
    m_savedViews.erase(m_savedViews.begin() + m_currentIndex + 1, m_savedViews.end());
    m_savedViews.push_back(copy);
    if (m_savedViews.size() > VIEW_MAX_SAVED)
        m_savedViews.pop_front();
    m_currentIndex = static_cast<unsigned>(m_savedViews.size() - 1);
}

void View::ClearSavedViews() {
    const ViewParameters current = CurrentParameters();
    m_savedViews.assign(1, current);
    m_currentIndex = 0;
}

void View::ResetView() {
    ClearSavedViews();
    ViewParameters &p = CurrentParameters();
    p.rotation = 0;
    p.tilt = 90;
    SetViewBox(1, false, 0, 0, -100, m_viewportWidth, m_viewportHeight, 100, false);
    CurrentParameters().up = ComputeUpVector();
    m_viewKind = 2;
    m_viewMode = 2;
    ApplyModelView();
    ApplyProjection();
}

void View::SetViewParameters(double rotation, double tilt, const Pt3d &centre, double size,
                             bool sizeIsHeight) {
    PushSavedView(CurrentParameters());
    ViewParameters &p = CurrentParameters();
    p.rotation = rotation;
    p.tilt = tilt;
    p.centre = centre;
    const double aspect = static_cast<double>(m_viewportHeight) / m_viewportWidth;
    if (sizeIsHeight) {
        p.height = size;
        p.width = p.height / aspect;
    } else {
        p.width = size;
        p.height = p.width * aspect;
    }
    UpdateKind();
    p.up = ComputeUpVector();
    ApplyModelView();
    ApplyProjection();
    SetViewBox(0, false, 0, 0, 0, 0, 0, 0, false);
}

void View::SetRotationAndTilt(double rotation, double tilt) {
    ViewParameters &p = CurrentParameters();
    p.rotation = rotation;
    p.tilt = tilt;
    UpdateKind();
    p.up = ComputeUpVector();
    SetViewBox(0, false, 0, 0, 0, 0, 0, 0, false);
    ApplyModelView();
    ApplyProjection();
}

void View::SetCurrentParameters(const ViewParameters &parameters) {
    CurrentParameters() = parameters;
    SetViewBox(0, false, 0, 0, 0, 0, 0, 0, false);
    ApplyModelView();
    ApplyProjection();
}

void View::SetStandardView(int kind) {
    double rotation = 0, tilt = 0;
    switch (kind) {
    case 0:
    case 6:
        break;
    case 1:
        rotation = 90;
        break;
    case 2:
        tilt = 90;
        break;
    case 3:
        rotation = 45;
        tilt = 30;
        break;
    case 5:
        rotation = 180;
        tilt = -90;
        break;
    case 4:
        PreviousView();
        return;
    case 7:
        NextView();
        return;
    default:
        return;
    }
    PushSavedView(CurrentParameters());
    SetRotationAndTilt(rotation, tilt);
}

void View::Pan(int dx, int dy, bool push) {
    if (push)
        PushSavedView(CurrentParameters());
    ViewParameters &p = CurrentParameters();
    const Pt3d right = NormalisedOrZero(ViewCross(p.up, GetEyePoint() - p.centre));
    p.centre = p.centre - right * (dx * p.width / m_viewportWidth) +
               p.up * (dy * p.height / m_viewportHeight);
    ApplyModelView();
    SetViewBox(0, false, 0, 0, 0, 0, 0, 0, false);
}

namespace {
double ViewWrapDegrees(double angle) {
    while (angle < 0)
        angle += 360;
    while (angle >= 360)
        angle -= 360;
    return angle;
}
} // namespace

void View::RotateByPixels(int dx, int dy, bool push) {
    if (push)
        PushSavedView(CurrentParameters());
    ViewParameters &p = CurrentParameters();
    double turn = dx * 180.0 / m_viewportWidth;
    if (p.height > p.width)
        turn *= p.width / p.height;
    p.rotation = ViewWrapDegrees(p.rotation - turn);
    double lift = dy * 90.0 / m_viewportHeight;
    if (p.width > p.height)
        lift *= p.height / p.width;
    p.tilt = ViewWrapDegrees(p.tilt + lift);
    UpdateKind();
    FitDepthToScene();
    p.up = ComputeUpVector();
    ApplyModelView();
    SetViewBox(0, false, 0, 0, 0, 0, 0, 0, false);
}

void View::ZoomInAt(int x, int y, bool push) { ZoomAt(x, y, push, 0.5); }

void View::ZoomOutAt(int x, int y, bool push) { ZoomAt(x, y, push, 2); }

void View::ZoomAt(int x, int y, bool push, double factor) {
    if (push)
        PushSavedView(CurrentParameters());
    Pan(static_cast<int>(m_viewportWidth / 2) - x, static_cast<int>(m_viewportHeight / 2) - y,
        false);
    CurrentParameters().width *= factor;
    CurrentParameters().height *= factor;
    ApplyProjection();
    SetViewBox(0, false, 0, 0, 0, 0, 0, 0, false);
}

void View::ZoomInToRectangle(const int corner1[2], const int corner2[2], bool push) {
    ZoomToRectangle(corner1, corner2, push, true);
}

void View::ZoomOutFromRectangle(const int corner1[2], const int corner2[2], bool push) {
    ZoomToRectangle(corner1, corner2, push, false);
}

void View::ZoomToRectangle(const int corner1[2], const int corner2[2], bool push, bool zoomIn) {
    // A click without a drag would divide by zero or collapse the view.
    if (corner1[0] == corner2[0] || corner1[1] == corner2[1])
        return;
    if (push)
        PushSavedView(CurrentParameters());
    const int centreX = (corner1[0] + corner2[0]) / 2, centreY = (corner1[1] + corner2[1]) / 2;
    const int halfWidth = static_cast<int>(m_viewportWidth / 2);
    const int halfHeight = static_cast<int>(m_viewportHeight / 2);
    Pan(halfWidth - centreX, halfHeight - centreY, false);
    const double fx = std::abs(corner2[0] - corner1[0]) / static_cast<double>(m_viewportWidth);
    const double fy = std::abs(corner2[1] - corner1[1]) / static_cast<double>(m_viewportHeight);
    ViewParameters &p = CurrentParameters();
    p.width = zoomIn ? p.width * fx : p.width / fx;
    p.height = zoomIn ? p.height * fy : p.height / fy;
    const ViewParameters &previous = PreviousParameters();
    const double aspect = previous.height / previous.width;
    if (aspect > p.height / p.width)
        p.height = p.width * aspect;
    else
        p.width = p.height / aspect;
    ApplyProjection();
    SetViewBox(0, false, 0, 0, 0, 0, 0, 0, false);
    if (!zoomIn)
        Pan(centreX - halfWidth, centreY - halfHeight, false);
}

void View::ZoomByPixels(int dy, bool push) {
    if (push)
        PushSavedView(CurrentParameters());
    const double factor = 1 + std::max(dy * 2.0 / m_viewportHeight, -0.9);
    CurrentParameters().width *= factor;
    CurrentParameters().height *= factor;
    ApplyProjection();
    SetViewBox(0, false, 0, 0, 0, 0, 0, 0, false);
}

void View::PreviousView() {
    if (m_currentIndex == 0)
        return;
    --m_currentIndex;
    UpdateScales();
    UpdateKind();
}

void View::NextView() {
    if (m_currentIndex + 1 >= m_savedViews.size())
        return;
    ++m_currentIndex;
    UpdateScales();
    UpdateKind();
}

const ViewParameters &View::PreviousParameters() const {
    return m_savedViews[m_currentIndex == 0 ? 0 : m_currentIndex - 1];
}

bool View::FitDepthToScene() {
    Pt3d low, high;
    if (!grGetDisplayExtents(low, high, ""))
        return false;
    low.z *= m_zMagnification;
    high.z *= m_zMagnification;
    ViewParameters &p = CurrentParameters();
    const Pt3d sight = GetEyePoint() - p.centre;
    const double length = std::sqrt(sight.x * sight.x + sight.y * sight.y + sight.z * sight.z);
    if (length <= VIEW_TOLERANCE)
        return false;
    const Pt3d toEye = sight / length;
    double nearest = -DBL_MAX, farthest = DBL_MAX;
    for (double x : {low.x, high.x})
        for (double y : {low.y, high.y})
            for (double z : {low.z, high.z}) {
                const Pt3d corner = Pt3d(x, y, z) - p.centre;
                const double t = toEye.x * corner.x + toEye.y * corner.y + toEye.z * corner.z;
                nearest = std::max(nearest, t);
                farthest = std::min(farthest, t);
            }
    if (nearest - farthest < 2) {
        nearest += 1;
        farthest -= 1;
    }
    p.eyeDistance = (nearest - farthest) * 1.1;
    m_nearFactor = 0.9 - nearest / p.eyeDistance;
    m_farFactor = 1.1 - farthest / p.eyeDistance;
    ApplyModelView();
    ApplyProjection();
    return true;
}

void View::SetZRange(double zmin, double zmax) {
    CurrentParameters().centre.z = (zmin + zmax) * m_zMagnification * 0.5;
    UpdateEyeDistance((zmax - zmin) * m_zMagnification);
    ApplyModelView();
    ApplyProjection();
}

} // namespace zyl::opengl

using zyl::opengl::GlState;
using zyl::opengl::View;

namespace {
View &TheCurrentView() { return *GlState().currentView; }

// The current view answers the view queries of the layers below.
class CurrentGlViewServices final : public vwViewServices {
  public:
    double ScaleX() const override { return TheCurrentView().ScaleX(); }
    double ScaleY() const override { return TheCurrentView().ScaleY(); }
    double ZMagnification() const override { return TheCurrentView().GetZMagnification(); }
    double ScreenToWorldX(double pixel) const override {
        return (pixel / GlState().pixelScaleX - TheCurrentView().OffsetX()) /
               TheCurrentView().ScaleX();
    }
    double ScreenToWorldY(double pixel) const override {
        return (pixel / GlState().pixelScaleY - TheCurrentView().OffsetY()) /
               TheCurrentView().ScaleY();
    }
    void ToViewCoordinates(double &x, double &y, double &z) const override {
        TheCurrentView().RotatePoint(x, y, z);
    }
    void WorldToScreen(const Pt3d &point, double &sx, double &sy) const override {
        TheCurrentView().WorldToScreen(point, sx, sy);
    }
    int ProjectionKind() const override { return TheCurrentView().GetViewKind(); }
};

const vwViewServices *CurrentGlViewServicesOrNone() {
    static const CurrentGlViewServices services;
    return GlState().currentView ? &services : nullptr;
}

// The library installs its view as the answer as soon as it is loaded.
[[maybe_unused]] const bool g_glViewServicesInstalled =
    (vwSetViewServicesSource(&CurrentGlViewServicesOrNone), true);
} // namespace

View *vwGetCurrentView() { return GlState().currentView; }
bool vwHasCurrentView() { return GlState().currentView != nullptr; }
double vwGetOffsetX() { return TheCurrentView().OffsetX(); }
double vwGetOffsetY() { return TheCurrentView().OffsetY(); }
double vwGetPixelSizeX() { return 1.0 / TheCurrentView().ScaleX(); }
void vwSetAutoZMagnification(bool on) { TheCurrentView().SetAutoZMagnification(on); }
bool vwGetAutoZMagnification() { return TheCurrentView().GetAutoZMagnification(); }
void vwSetSnapIncrement(bool fixedSnap, double increment) {
    TheCurrentView().SetSnapIncrement(fixedSnap, increment);
}
double vwGetRotation() { return TheCurrentView().GetRotation(); }
double vwGetTilt() { return TheCurrentView().GetTilt(); }

double vwWorldToScreenX(double x) {
    return GlState().pixelScaleX * (x * TheCurrentView().ScaleX() + TheCurrentView().OffsetX());
}

double vwWorldToScreenY(double y) {
    return GlState().pixelScaleY * (y * TheCurrentView().ScaleY() + TheCurrentView().OffsetY());
}

double vwWorldToScreenXYZ(double x, double y, double z, double &sx, double &sy) {
    return TheCurrentView().WorldToScreen(Pt3d(x, y, z), sx, sy);
}

void vwPointToPixel(const Pt3d &point, int pixel[2]) {
    TheCurrentView().WorldToPixel(point, pixel[0], pixel[1]);
}

void vwPointToPixel2(const Pt3d &point, int &x, int &y) {
    TheCurrentView().WorldToPixel(point, x, y);
}

zyl::opengl::PixelRecord vwPointToPixelRecord(const Pt3d &point) {
    zyl::opengl::PixelRecord pixel;
    TheCurrentView().WorldToPixel(point, pixel.x, pixel.y);
    return pixel;
}

void vwPixelToWorld(int x, int y, double &vx, double &vy) {
    TheCurrentView().PixelToViewPlane(x, y, vx, vy);
}

bool vwPixelToPlane(const int pixel[2], Pt3d &point) {
    return !vwHasCurrentView() || !TheCurrentView().PixelToPlane(pixel, point);
}

void vwSnapPixel(int pixel[2], Pt3d &point) { TheCurrentView().SnapPixel(pixel, point); }

void vwZFromScreenY(double x, double y, double vy, double &z, bool &failed) {
    failed = !TheCurrentView().ZFromScreenY(x, y, vy, z);
}

void vwRotateCoordinates(double &x, double &y, double &z) { TheCurrentView().RotatePoint(x, y, z); }

void vwRotatePoint(Pt3d &point) { TheCurrentView().RotatePoint(point.x, point.y, point.z); }

void vwRotatePointCopy(const Pt3d &point, Pt3d &copy) {
    copy = point;
    vwRotatePoint(copy);
}

void vwUnrotatePoint(Pt3d &point) {
    const double *m = TheCurrentView().RotationMatrix();
    const double x = m[0] * point.x + m[1] * point.y + m[2] * point.z;
    const double y = m[4] * point.x + m[5] * point.y + m[6] * point.z;
    const double z = m[8] * point.x + m[9] * point.y + m[10] * point.z;
    point = {x, y, z / TheCurrentView().GetZMagnification()};
}

Pt3d vwGetViewOffset() { return TheCurrentView().GetViewOffset(); }

int vwSubtractViewOffset(Pt3d &point) { return TheCurrentView().SubtractViewOffset(point); }

void vwGetViewExtents(double *xmin, double *ymin, double *zmin, double *xmax, double *ymax,
                      double *zmax) {
    TheCurrentView().GetViewExtents(xmin, ymin, zmin, xmax, ymax, zmax);
}

void vwGetCameraParameters(double focal[4], double up[4], double direction[4], double &width,
                           double &height) {
    TheCurrentView().GetCameraParameters(focal, up, direction, width, height);
}

bool vwGetPlanExtents(double *xmin, double *ymin, double *xmax, double *ymax) {
    return !TheCurrentView().GetPlanExtents(xmin, ymin, xmax, ymax);
}

int vwGetViewMode() { return TheCurrentView().GetViewMode(); }

bool vwFitViewToBox(int fitKind, bool adjustAspect, double xmin, double ymin, double zmin,
                    double xmax, double ymax, double zmax, bool push) {
    return TheCurrentView().SetViewBox(fitKind, adjustAspect, xmin, ymin, zmin, xmax, ymax, zmax,
                                       push);
}

void vwSetViewParameters(double rotation, double tilt, const Pt3d &centre, double size,
                         bool sizeIsHeight) {
    const Pt3d centreCopy = centre; // the caller may pass the view's own centre
    TheCurrentView().SetViewParameters(rotation, tilt, centreCopy, size, sizeIsHeight);
}

void vwSetRotationAndTilt(double rotation, double tilt) {
    TheCurrentView().SetRotationAndTilt(rotation, tilt);
}

void vwSetStandardView(int kind) { TheCurrentView().SetStandardView(kind); }

void vwResetView() {
    TheCurrentView().ResetView();
    grSetDrawTarget(1, 0);
}

void vwSetZMagnification(double zMagnification) {
    View &view = TheCurrentView();
    const double old = view.GetZMagnification();
    if (std::fabs(zMagnification - old) <= 1e-4)
        return;
    double rotation = 0, tilt = 0, width = 0, height = 0;
    Pt3d centre;
    view.GetViewParameters(rotation, tilt, centre, width, height);
    centre.z = centre.z / old * zMagnification;
    view.SetViewParameters(rotation, tilt, centre, width, false);
    view.SetZMagnification(std::fabs(zMagnification) <= 1e-6 ? 1e-5 : zMagnification);
}

void vwPan(int dx, int dy, bool push) { TheCurrentView().Pan(dx, dy, push); }

void vwRotateByPixels(int dx, int dy, bool push) {
    // Upside down, a drag to the right still turns the picture to the right.
    const double tilt = TheCurrentView().GetTilt();
    TheCurrentView().RotateByPixels(tilt > 90 && tilt < 270 ? -dx : dx, dy, push);
}

void vwZoomInAt(int x, int y) { TheCurrentView().ZoomInAt(x, y, true); }
void vwZoomOutAt(int x, int y) { TheCurrentView().ZoomOutAt(x, y, true); }

void vwZoomInToRectangle(const int corner1[2], const int corner2[2]) {
    TheCurrentView().ZoomInToRectangle(corner1, corner2, true);
}

void vwZoomOutFromRectangle(const int corner1[2], const int corner2[2]) {
    TheCurrentView().ZoomOutFromRectangle(corner1, corner2, true);
}

void vwZoomByPixels(int dy, bool push) { TheCurrentView().ZoomByPixels(dy, push); }
