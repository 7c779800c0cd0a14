#pragma once

#include "Shared1/opengl/LightingModel.h"

// The pen's access to the process-wide lighting model, its light presets and
// the specular material.

void grApplyLighting();
// Switches GL lighting off; the model keeps its switch.
void grDisableLighting();
bool grIsLightingOn();
// The specular flag of light 0.
bool grGetSpecular();
void grGetLight(bool &on, bool &smooth, double &ambient, double &diffuse,
                zyl::opengl::LightingModel::DiscPosition &position, bool &specular,
                double &exponent, int index, bool *lightOn);
// Needs a model that holds a scheme.
void grGetLightingScheme(zyl::LightingScheme &scheme, bool &on);
// Sets light index and then the preset's lights 1 and 2: preset 1 two dark
// lights, 2 and 3 two side lights; other presets add nothing. Presets 1 to 3
// also set the model's exponent. Applies nothing to GL.
void grSetLights(bool on, bool smooth, double ambient, double diffuse,
                 zyl::opengl::LightingModel::DiscPosition position, bool specular, double exponent,
                 int index, bool lightOn, int preset, const zyl::LightingScheme *scheme);
// A white specular material while the model is on with specular light 0.
void grApplySpecular();
void grResetSpecular();
