#include "shared/graphics/gl/grLighting.h"

#include <GL/gl.h>

using zyl::opengl::LightingModel;

namespace {

struct PresetLight {
    double ambient, diffuse;
    LightingModel::DiscPosition position;
    double exponent;
    bool lightOn;
};

// Lights 1 and 2 of presets 1 to 3.
constexpr PresetLight LIGHT_PRESETS[3][2] = {
    {{0, 0, {0.0f, 0.0f}, 0, false}, {0, 0, {0.0f, 0.0f}, 0, false}},
    {{0.1, 0.7, {-1.0f, 0.0f}, 0.5, true}, {0.1, 0.7, {0.0f, -1.0f}, 0.5, true}},
    {{0.1, 0.7, {-1.0f, 0.0f}, 0.5, true}, {0.1, 0.7, {-0.4f, 0.4f}, 0.5, true}},
};

LightingModel &PenLighting() { return LightingModel::Instance(); }

} // namespace

void grApplyLighting() { PenLighting().Apply(); }

void grDisableLighting() { PenLighting().DisableLighting(); }

bool grIsLightingOn() { return PenLighting().IsLightingOn(); }

bool grGetSpecular() {
    bool on = false, smooth = false, specular = false;
    double ambient = 0, diffuse = 0, exponent = 0;
    LightingModel::DiscPosition position;
    PenLighting().GetLight(on, smooth, ambient, diffuse, position, specular, exponent, 0);
    return specular;
}

void grGetLight(bool &on, bool &smooth, double &ambient, double &diffuse,
                LightingModel::DiscPosition &position, bool &specular, double &exponent, int index,
                bool *lightOn) {
    PenLighting().GetLight(on, smooth, ambient, diffuse, position, specular, exponent,
                           static_cast<unsigned>(index), lightOn);
}

void grGetLightingScheme(zyl::LightingScheme &scheme, bool &on) {
    PenLighting().GetScheme(scheme, on);
}

void grSetLights(bool on, bool smooth, double ambient, double diffuse,
                 LightingModel::DiscPosition position, bool specular, double exponent, int index,
                 bool lightOn, int preset, const zyl::LightingScheme *scheme) {
    PenLighting().SetLight(on, smooth, ambient, diffuse, position, specular, exponent,
                           static_cast<unsigned>(index), lightOn, scheme);
    if (preset < 1 || preset > 3)
        return;
    for (unsigned light = 1; light <= 2; ++light) {
        const PresetLight &p = LIGHT_PRESETS[preset - 1][light - 1];
        PenLighting().SetLight(on, smooth, p.ambient, p.diffuse, p.position, false, p.exponent,
                               light, p.lightOn, nullptr);
    }
}

void grApplySpecular() {
    bool on = false, smooth = false, specular = false;
    double ambient = 0, diffuse = 0, exponent = 0;
    LightingModel::DiscPosition position;
    PenLighting().GetLight(on, smooth, ambient, diffuse, position, specular, exponent, 0);
    if (!on || !specular)
        return;
    const GLfloat white[] = {1, 1, 1, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, static_cast<GLfloat>(exponent * 128));
}

void grResetSpecular() {
    const GLfloat none[] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
}
