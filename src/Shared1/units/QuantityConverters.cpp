#include "Shared1/units/QuantityConverters.h"

#include <iterator>

namespace zyl::units {

AngleConverter::AngleConverter() {
    const double sizes[] = {1, 57.29577951308232};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

AreaConverter::AreaConverter() {
    const double sizes[] = {1,        10000,     1e8,           1e10,          6.4516,
                            929.0304, 8361.2736, 40468726.0987, 25899881103.36};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

ConcUnitlessConverter::ConcUnitlessConverter() {
    const double sizes[] = {1, 1000, 1e6, 1e9};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

MassPerVolumeConverter::MassPerVolumeConverter() {
    const double sizes[] = {1, 1000, 1000, 1e6, 16018};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

FlowRateConverter::FlowRateConverter() {
    const double sizes[] = {1,
                            0.0002777777777777778,
                            0.028316846592000004,
                            7.86579072e-06,
                            0.764554857984,
                            0.00021237634944};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

LengthConverter::LengthConverter() {
    const double sizes[] = {1,     10,    100,   1000,  1e6,     25.4,
                            3.048, 30.48, 304.8, 914.4, 1609344, 0.001};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

MassConverter::MassConverter() {
    const double sizes[] = {1, 1000, 1e6, 14593902.9, 453592};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

RevolutionsConverter::RevolutionsConverter() {
    const double sizes[] = {1};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

StressConverter::StressConverter() {
    // Units 0 and 1 have the same size: unit 1 is never given one.
    SetSize(0, 1);
    SetSize(2, 47.880259);
    BuildTable();
}

TimeConverter::TimeConverter() {
    const double sizes[] = {1, 60, 3600, 86400, 604800};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

UnitFlowRateConverter::UnitFlowRateConverter() {
    const double sizes[] = {1,          0.0002777777777777778, 0.09290304, 2.58064e-05,
                            0.83612736, 0.0002322576};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

VelocityConverter::VelocityConverter() {
    const double sizes[] = {1,    0.2777777777777778, 0.3048, 0.44704, 0.5144444444444445, 0.01,
                            0.001};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

ViscosityConverter::ViscosityConverter() {
    const double sizes[] = {1, 47.8802589803};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

VolumeConverter::VolumeConverter() {
    const double sizes[] = {1, 10000, 0.028316846592000004, 0.764554857984, 1233.48677149};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

ForceConverter::ForceConverter() {
    const double sizes[] = {1, 1000, 4.44822161526};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

ForceVolumeConverter::ForceVolumeConverter() {
    const double sizes[] = {1, 1000};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

WeirConverter::WeirConverter() {
    const double sizes[] = {1, 0.5519586806018576};
    for (unsigned i = 0; i < std::size(sizes); ++i)
        SetSize(i, sizes[i]);
    BuildTable();
}

MeteorologicConverter::MeteorologicConverter() {
    const double lengths[] = {1, 100, 2.54, 30.48}; // cm
    const double seconds[] = {1, 60, 3600, 86400};
    for (unsigned length = 0; length < 4; ++length)
        for (unsigned time = 0; time < 4; ++time)
            SetSize(4 * length + time, lengths[length] / seconds[time]);
    BuildTable();
}

double TemperatureConverter::DoConvert(double value, unsigned from, unsigned to) const {
    constexpr double kFifths = 0.5555555555555556; // 5/9
    if (from == 0 && to == 1)
        return value - 273.15;
    if (from == 0 && to == 2)
        return value * 1.8 - 459.67;
    if (from == 1 && to == 0)
        return value + 273.15;
    if (from == 1 && to == 2)
        return value * 1.8 + 32;
    if (from == 2 && to == 0)
        return (value + 459.67) * kFifths;
    if (from == 2 && to == 1)
        return (value - 32) * kFifths;
    return value;
}

} // namespace zyl::units
