#include "Shared1/latlon/LaTempCoordSys.h"

#include "Shared1/latlon/LaICoordSys.h"
#include "Shared1/latlon/LaLatlon.h"

namespace zyl {

LaTempCoordSys::LaTempCoordSys(std::shared_ptr<LaICoordSys> a_system)
    : m_system(std::move(a_system)), m_previous(LaLatlon::CurrentCoordSys()) {
    if (m_system && m_system->CoordSys())
        LaLatlon::CurrentCoordSys() = *m_system->CoordSys();
}

LaTempCoordSys::~LaTempCoordSys() { LaLatlon::CurrentCoordSys() = m_previous; }

} // namespace zyl
