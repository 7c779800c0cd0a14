#include "Shared1/opengl/TransformStack.h"

#include "Shared1/opengl/GlProcessState.h"

#include <GL/gl.h>

#include <cmath>

namespace zyl::opengl {

namespace {

constexpr double TRANSFORM_ZERO_TOLERANCE = 1e-6;
// Half a degree in radians: half angles for the quaternion.
constexpr double TRANSFORM_HALF_DEGREE = 0.008726646259971648;

bool IsNonZeroAngle(double angle) { return std::fabs(angle) > TRANSFORM_ZERO_TOLERANCE; }

double InverseScale(double factor) {
    return std::fabs(factor) <= TRANSFORM_ZERO_TOLERANCE ? 0.0 : 1.0 / factor;
}

} // namespace

TransformMatrix::TransformMatrix(int type) {
    switch (type) {
    case 0:
        m_rotateOn = true;
        break;
    case 1:
        m_scaleOn = true;
        break;
    case 2:
        m_translateOn = true;
        break;
    case 3:
        m_rotateOn = m_scaleOn = true;
        break;
    case 4:
        m_rotateOn = m_translateOn = true;
        break;
    case 5:
        m_scaleOn = m_translateOn = true;
        break;
    case 6:
        m_rotateOn = m_scaleOn = m_translateOn = true;
        break;
    default:
        break;
    }
}

void TransformMatrix::SetRotation(const Pt3d &centre, const Pt3d &angles) {
    if (!m_rotateOn)
        return;
    m_centre = centre;
    const bool rx = IsNonZeroAngle(angles.x), ry = IsNonZeroAngle(angles.y),
               rz = IsNonZeroAngle(angles.z);
    if (!rx && !ry && !rz) {
        m_axis = {1, 0, 0};
        m_angle = 0;
        return;
    }
    if (rx && !ry && !rz) {
        m_axis = {1, 0, 0};
        m_angle = angles.x;
        return;
    }
    if (!rx && ry && !rz) {
        m_axis = {0, 1, 0};
        m_angle = angles.y;
        return;
    }
    if (!rx && !ry && rz) {
        m_axis = {0, 0, 1};
        m_angle = angles.z;
        return;
    }
    // Several axes: compose them as a quaternion and take its axis and angle.
    const double cx = std::cos(angles.x * TRANSFORM_HALF_DEGREE),
                 sx = std::sin(angles.x * TRANSFORM_HALF_DEGREE);
    const double cy = std::cos(angles.y * TRANSFORM_HALF_DEGREE),
                 sy = std::sin(angles.y * TRANSFORM_HALF_DEGREE);
    const double cz = std::cos(angles.z * TRANSFORM_HALF_DEGREE),
                 sz = std::sin(angles.z * TRANSFORM_HALF_DEGREE);
    const double w = cx * cy * cz + sx * sy * sz;
    const double qx = sx * cy * cz - cx * sy * sz;
    const double qy = cx * sy * cz + sx * cy * sz;
    const double qz = cx * cy * sz - sx * sy * cz;
    const double t = std::acos(w);
    if (std::fabs(t) <= TRANSFORM_ZERO_TOLERANCE) {
        m_axis = {0, 0, 0};
        m_angle = 0;
        return;
    }
    m_angle = t / TRANSFORM_HALF_DEGREE;
    const double length = std::sqrt(qx * qx + qy * qy + qz * qz + t * t);
    m_axis = {qx / length, qy / length, qz / length};
}

void TransformMatrix::SetScale(const Pt3d &scale) {
    if (m_scaleOn)
        m_scale = scale;
}

void TransformMatrix::SetTranslation(const Pt3d &translation) {
    if (m_translateOn)
        m_translation = translation;
}

void TransformMatrix::ApplyToModelView(bool push) {
    if (push) {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
    }
    if (m_rotateOn) {
        glTranslated(m_centre.x, m_centre.y, m_centre.z);
        glRotated(m_angle, m_axis.x, m_axis.y, m_axis.z);
        glTranslated(-m_centre.x, -m_centre.y, -m_centre.z);
    }
    if (m_translateOn)
        glTranslated(m_translation.x, m_translation.y, m_translation.z);
    if (m_scaleOn)
        glScaled(m_scale.x, m_scale.y, m_scale.z);
    m_applied = true;
}

void TransformMatrix::CancelParts(int cancelMode) const {
    const auto cancelScale = [this] {
        if (m_scaleOn)
            glScaled(InverseScale(m_scale.x), InverseScale(m_scale.y), InverseScale(m_scale.z));
    };
    const auto cancelTranslation = [this] {
        if (m_translateOn)
            glTranslated(-m_translation.x, -m_translation.y, -m_translation.z);
    };
    const auto cancelRotation = [this] {
        if (m_rotateOn) {
            glTranslated(-m_centre.x, -m_centre.y, -m_centre.z);
            glRotated(-m_angle, m_axis.x, m_axis.y, m_axis.z);
            glTranslated(m_centre.x, m_centre.y, m_centre.z);
        }
    };
    switch (cancelMode) {
    case 0:
        cancelRotation();
        break;
    case 1:
        cancelScale();
        break;
    case 2:
        cancelTranslation();
        break;
    case 3:
        cancelScale();
        cancelRotation();
        break;
    case 4:
        cancelTranslation();
        cancelRotation();
        break;
    case 5:
        cancelScale();
        cancelTranslation();
        break;
    case 6:
        cancelScale();
        cancelTranslation();
        cancelRotation();
        break;
    default:
        break;
    }
}

TransformStack &TransformStack::Instance() {
    auto &stack = GlState().transformStack;
    if (!stack)
        stack = std::make_unique<TransformStack>();
    return *stack;
}

std::shared_ptr<TransformMatrix> TransformStack::MakeMatrix(int type) {
    if (type == -1)
        return {};
    return std::make_shared<TransformMatrix>(type);
}

int TransformStack::Push(const TransformMatrix &matrix, int cancelMode) {
    auto copy = std::make_shared<TransformMatrix>(matrix);
    copy->m_applied = false;
    if (cancelMode == -1) {
        copy->ApplyToModelView(true);
    } else {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        copy->ApplyToModelView(false);
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            (*it)->CancelParts(cancelMode);
    }
    m_entries.push_back(std::move(copy));
    return Depth();
}

void TransformStack::Pop() {
    if (m_entries.empty())
        return;
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    m_entries.back()->m_applied = false;
    m_entries.pop_back();
}

void TransformStack::PopAll() {
    while (!m_entries.empty())
        Pop();
}

} // namespace zyl::opengl
