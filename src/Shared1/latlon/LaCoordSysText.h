#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zyl {

class ECoordinateSystemOld;
class LaCoordinateSystem;

// The State Plane zone names and the unit and vertical-datum labels of the
// system bound last by Instance.
class LaCoordSysText {
  public:
    virtual ~LaCoordSysText() = default;
    LaCoordSysText(const LaCoordSysText &) = delete;
    LaCoordSysText &operator=(const LaCoordSysText &) = delete;

    static LaCoordSysText &Instance(const LaCoordinateSystem &a_system);
    static LaCoordSysText &Instance(const ECoordinateSystemOld &a_system);

    const std::map<int32_t, std::string> &Nad27Zones() const { return m_nad27; }
    const std::map<int32_t, std::string> &Nad83Zones() const { return m_nad83; }

    // The unit of a quantity kind (0 length ... 7 flow) in single-byte text.
    std::string LaUnitsText(int a_kind, bool a_metersForGeographic) const;
    std::string LaVertDatumName() const;
    std::string LaVertUnitAbbrev() const;

  private:
    LaCoordSysText();

    std::map<int32_t, std::string> m_nad27;
    std::map<int32_t, std::string> m_nad83;
    const LaCoordinateSystem *m_system = nullptr;
    const ECoordinateSystemOld *m_oldSystem = nullptr;
};

} // namespace zyl
