#include "source/terrain/tin/TinCoordSys.h"

#include "source/terrain/tin/tinrecord.h"

namespace zyl {

TinCoordSys::TinCoordSys(tinrecord *tin) : VertexListCoordSys(&tin->vertices), m_tin(tin) {}

TinCoordSys::~TinCoordSys() = default;

std::string TinCoordSys::Description() { return "TIN \"" + m_tin->name + "\""; }

void TinCoordSys::CoordsChanged() { tnFreeTinContours(m_tin); }

} // namespace zyl
