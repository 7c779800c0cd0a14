#include "Shared1/lighting/GlobalLighting.h"

namespace zyl {

std::shared_ptr<GlobalLighting> GlobalLighting::Instance() {
    static const std::shared_ptr<GlobalLighting> instance = std::make_shared<GlobalLighting>();
    return instance;
}

void GlobalLighting::SetLighting(const Lighting &lighting) { *m_lighting = lighting; }

} // namespace zyl
