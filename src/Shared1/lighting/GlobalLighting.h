#pragma once

#include "Shared1/lighting/Lighting.h"
#include "Shared1/util/UtlClassDefault.h"

#include <memory>

namespace zyl {

// What the views and the lighting options need of the shared lighting.
class LiGlobalLighting {
  public:
    virtual ~LiGlobalLighting() = default;
    virtual void SetLighting(const Lighting &lighting) = 0;
    virtual std::shared_ptr<Lighting> GetLighting() = 0;
};

// The one lighting that every graphics view shares.
class GlobalLighting : public LiGlobalLighting, public UtlClassDefault {
  public:
    static std::shared_ptr<GlobalLighting> Instance();

    // Copies the values into the shared lighting, which keeps its identity,
    // so every holder sees them at once.
    void SetLighting(const Lighting &lighting) override;
    std::shared_ptr<Lighting> GetLighting() override { return m_lighting; }

  private:
    std::shared_ptr<Lighting> m_lighting = std::make_shared<Lighting>();
};

} // namespace zyl
