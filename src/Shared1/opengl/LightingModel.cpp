#include "Shared1/opengl/LightingModel.h"

#include "Shared1/lighting/LightingScheme.h"
#include "shared/graphics/gl/grPen.h"
#include "shared/view/vwViewTransform.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

namespace zyl::opengl {

namespace {

constexpr double LIGHTING_SPECULAR_LIMIT = 0.999999;

double ClampLightLevel(double value) { return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0); }

LightingModel::ActorPropertiesHook &LightingActorHook() {
    static LightingModel::ActorPropertiesHook hook;
    return hook;
}

void SetLightGrey(GLenum light, GLenum name, double level) {
    const GLfloat colour[] = {GLfloat(level), GLfloat(level), GLfloat(level), 1};
    glLightfv(light, name, colour);
}

void SwitchGlLight(GLenum light, bool on) {
    if (on)
        glEnable(light);
    else
        glDisable(light);
}

} // namespace

void DiscPositionToDirection(LightingModel::DiscPosition position, float direction[3]) {
    float x = 2 * position.first, y = 2 * position.second;
    const float r2 = x * x + y * y;
    if (r2 < 1) {
        direction[0] = x, direction[1] = y, direction[2] = std::sqrt(1 - r2);
        return;
    }
    // Beyond the front half the point is mirrored into the unit circle and
    // the light stands behind.
    const float r = std::sqrt(r2);
    x = 2 * x / r - x;
    y = 2 * y / r - y;
    direction[0] = x, direction[1] = y, direction[2] = -std::sqrt(1 - x * x - y * y);
}

LightingModel::LightingModel() = default;
LightingModel::~LightingModel() = default;

LightingModel &LightingModel::Instance() {
    static LightingModel model;
    return model;
}

void LightingModel::SetActorPropertiesHook(ActorPropertiesHook hook) {
    LightingActorHook() = std::move(hook);
}

void LightingModel::DisableLighting() { glDisable(GL_LIGHTING); }

void LightingModel::SetLight(bool on, bool smooth, double ambient, double diffuse,
                             DiscPosition position, bool specular, double shininess, unsigned index,
                             bool enabled, const LightingScheme *scheme) {
    if (index > LightCount())
        return;
    if (scheme) {
        m_scheme = std::make_shared<LightingScheme>(*scheme);
        specular = scheme->GetShininess() < LIGHTING_SPECULAR_LIMIT;
        shininess = scheme->GetShininess();
    }
    if (index == LightCount()) {
        m_specular.push_back(false);
        m_ambient.push_back(0.25);
        m_diffuse.push_back(0.75);
        m_position.push_back({0.0f, 0.0f});
        m_enabled.push_back(enabled ? 1 : 0);
    }
    m_on = on;
    m_smooth = smooth;
    m_ambient[index] = ClampLightLevel(ambient);
    m_diffuse[index] = ClampLightLevel(diffuse);
    m_position[index] = position;
    m_specular[index] = specular;
    m_shininess = ClampLightLevel(shininess);
}

void LightingModel::GetLight(bool &on, bool &smooth, double &ambient, double &diffuse,
                             DiscPosition &position, bool &specular, double &shininess,
                             unsigned index, bool *enabled, LightingScheme *scheme) const {
    if (index >= LightCount())
        return;
    on = m_on;
    smooth = m_smooth;
    ambient = m_ambient[index];
    diffuse = m_diffuse[index];
    position = m_position[index];
    specular = m_specular[index];
    shininess = m_shininess;
    if (enabled)
        *enabled = m_enabled[index] == 1;
    if (scheme && m_scheme)
        *scheme = *m_scheme;
}

void LightingModel::GetScheme(LightingScheme &scheme, bool &on) const {
    if (m_scheme)
        scheme = *m_scheme;
    on = m_on;
}

void LightingModel::Apply() {
    if (!m_on) {
        const GLfloat white[] = {1, 1, 1, 1};
        glDisable(GL_LIGHTING);
        glLightfv(GL_LIGHT0, GL_AMBIENT, white);
        glEnable(GL_LIGHT0);
    } else {
        grSetPrimitive(0);
        glEnable(GL_LIGHTING);
        if (m_scheme)
            ApplyScheme();
        else
            ApplyOwnLights();
        glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    }
    ApplyToActors();
}

void LightingModel::ApplyScheme() const {
    glShadeModel(m_scheme->GetSmooth() ? GL_SMOOTH : GL_FLAT);
    const double zMagnification = vwGetZMagnification();
    GLenum light = GL_LIGHT0;
    for (const Light &source : m_scheme->Lights()) {
        Pt3d direction = source.GetPosition();
        const double length = std::sqrt(direction.x * direction.x + direction.y * direction.y +
                                        direction.z * direction.z);
        if (length != 0)
            direction = direction / length;
        direction.z /= zMagnification;
        const GLfloat position[] = {GLfloat(direction.x), GLfloat(direction.y),
                                    GLfloat(direction.z), 0};
        glLightfv(light, GL_POSITION, position);
        SetLightGrey(light, GL_AMBIENT, source.GetAmbient());
        SetLightGrey(light, GL_DIFFUSE, source.GetDiffuse());
        SetLightGrey(light, GL_SPECULAR, m_specular[0] ? source.GetSpecular() : 0);
        SwitchGlLight(light, source.GetEnable());
        ++light;
    }
}

void LightingModel::ApplyOwnLights() const {
    glShadeModel(m_smooth ? GL_SMOOTH : GL_FLAT);
    for (std::size_t i = 0; i < LightCount(); ++i) {
        const GLenum light = GL_LIGHT0 + static_cast<GLenum>(i);
        SetLightGrey(light, GL_AMBIENT, m_ambient[i]);
        SetLightGrey(light, GL_DIFFUSE, m_diffuse[i]);
        SetLightGrey(light, GL_SPECULAR, m_specular[i] ? 1 : 0);
        float direction[3];
        DiscPositionToDirection(m_position[i], direction);
        const GLfloat position[] = {direction[0], direction[1], direction[2], 0};
        glLightfv(light, GL_POSITION, position);
        SwitchGlLight(light, m_enabled[i] != 0);
    }
}

void LightingModel::ApplyToActors() const {
    if (!LightingActorHook())
        return;
    ActorProperties properties;
    properties.lighting = m_on;
    if (m_on) {
        properties.interpolation = m_smooth ? 1 : 0;
        properties.specular = m_specular[0] ? 1 : 0;
        properties.specularPower = m_shininess * 100;
    }
    LightingActorHook()(properties);
}

} // namespace zyl::opengl
