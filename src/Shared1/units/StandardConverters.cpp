#include "Shared1/units/StandardConverters.h"

#include "Shared1/units/QuantityConverters.h"

namespace zyl::units {

StandardConverters::StandardConverters() {
    m_converters[2] = std::make_shared<AngleConverter>();
    m_converters[3] = std::make_shared<AreaConverter>();
    m_converters[4] = std::make_shared<MassPerVolumeConverter>();
    m_converters[5] = std::make_shared<ConcUnitlessConverter>();
    m_converters[6] = std::make_shared<MassPerVolumeConverter>();
    m_converters[7] = std::make_shared<FlowRateConverter>();
    m_converters[8] = std::make_shared<LengthConverter>();
    m_converters[9] = std::make_shared<MassConverter>();
    m_converters[10] = std::make_shared<MeteorologicConverter>();
    m_converters[12] = std::make_shared<RevolutionsConverter>();
    m_converters[13] = std::make_shared<StressConverter>();
    m_converters[14] = std::make_shared<TemperatureConverter>();
    m_converters[15] = std::make_shared<TimeConverter>();
    m_converters[16] = std::make_shared<UnitFlowRateConverter>();
    m_converters[17] = std::make_shared<VelocityConverter>();
    m_converters[18] = std::make_shared<ViscosityConverter>();
    m_converters[19] = std::make_shared<VolumeConverter>();
    m_converters[20] = std::make_shared<ForceConverter>();
    m_converters[22] = std::make_shared<ForceVolumeConverter>();
    m_converters[23] = std::make_shared<WeirConverter>();
}

std::shared_ptr<StandardConverters> StandardConverters::Instance() {
    static const std::shared_ptr<StandardConverters> instance(new StandardConverters());
    return instance;
}

std::shared_ptr<Converter> StandardConverters::Get(int code) const {
    const auto found = m_converters.find(code);
    return found == m_converters.end() ? nullptr : found->second;
}

std::shared_ptr<Converter> GetConverter(int code) {
    return StandardConverters::Instance()->Get(code);
}

} // namespace zyl::units
