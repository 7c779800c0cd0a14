#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zyl {
class LightingScheme;
}

namespace zyl::opengl {

// The process-wide lighting of the 3-D views: the switch, flat or smooth
// shading, lights with ambient and diffuse levels, a position on the
// light-position disc, a specular flag and an enabled flag, one shininess,
// and optionally a light scheme that takes the place of the model's lights.
// Apply loads it into the current GL context and the VTK actors.
class LightingModel {
  public:
    // A point of the light-position disc: within radius 0.5 a light in
    // front, from 0.5 to 1 behind, the centre straight in front.
    using DiscPosition = std::pair<float, float>;

    // The surface properties the model gives every actor of the renderers.
    struct ActorProperties {
        bool lighting = false;
        int interpolation = 0; // 0 flat, 1 Gouraud
        double ambient = 1;
        double diffuse = 1;
        double specular = 0;
        double specularPower = 0;
    };
    using ActorPropertiesHook = std::function<void(const ActorProperties &)>;

    // One light, lighting off.
    LightingModel();
    ~LightingModel();
    static LightingModel &Instance();

    void Apply();
    // Switches GL lighting off without changing the model.
    void DisableLighting();
    // Levels and shininess are clamped to 0 to 1. A given scheme is copied
    // and decides the specular flag and shininess. An index equal to the
    // light count appends a light, whose enabled flag the argument gives;
    // an existing light keeps its flag, and a larger index changes nothing.
    void SetLight(bool on, bool smooth, double ambient, double diffuse, DiscPosition position,
                  bool specular, double shininess, unsigned index, bool enabled,
                  const LightingScheme *scheme);
    // An index beyond the lights leaves the outputs alone; the scheme output
    // is filled only when the model has one.
    void GetLight(bool &on, bool &smooth, double &ambient, double &diffuse, DiscPosition &position,
                  bool &specular, double &shininess, unsigned index, bool *enabled = nullptr,
                  LightingScheme *scheme = nullptr) const;
    // Leaves the scheme alone when the model has none.
    void GetScheme(LightingScheme &scheme, bool &on) const;
    bool IsLightingOn() const { return m_on; }
    bool IsSmooth() const { return m_smooth; }
    std::size_t LightCount() const { return m_ambient.size(); }
    bool HasScheme() const { return m_scheme != nullptr; }

    // The VTK renderer layers install how their actors take the properties.
    static void SetActorPropertiesHook(ActorPropertiesHook hook);

  private:
    void ApplyScheme() const;
    void ApplyOwnLights() const;
    void ApplyToActors() const;

    bool m_on = false;
    bool m_smooth = false;
    std::vector<bool> m_specular{false};
    std::vector<double> m_ambient{0.25};
    std::vector<double> m_diffuse{0.75};
    std::vector<DiscPosition> m_position{{0.0f, 0.0f}};
    double m_shininess = 20;
    std::vector<int> m_enabled{1};
    std::shared_ptr<LightingScheme> m_scheme;
};

// The direction (x, y, z) towards a light at a point of the disc.
void DiscPositionToDirection(LightingModel::DiscPosition position, float direction[3]);

} // namespace zyl::opengl
