#pragma once

#include "Shared1/units/Converter.h"

namespace zyl::units {

// The quantities with linear units; each lists its units by index, with
// their sizes in unit 0.

// degree, radian.
class AngleConverter : public LinearConverter {
  public:
    AngleConverter();
};

// cm², m², hectare, km², in², ft², yd², acre, mi².
class AreaConverter : public LinearConverter {
  public:
    AreaConverter();
};

// four unitless concentrations, each 1000 times the one before.
class ConcUnitlessConverter : public LinearConverter {
  public:
    ConcUnitlessConverter();
};

// g/m³ (mg/L), two units of 1000, 1e6, lb/ft³.
class MassPerVolumeConverter : public LinearConverter {
  public:
    MassPerVolumeConverter();
};

// m³/s, m³/h, ft³/s, ft³/h, yd³/s, yd³/h.
class FlowRateConverter : public LinearConverter {
  public:
    FlowRateConverter();
};

// mm, cm, dm, m, km, in, hundredth of a foot, tenth of a foot, ft, yd, mi, µm.
class LengthConverter : public LinearConverter {
  public:
    LengthConverter();
};

// mg, g, kg, slug, lb.
class MassConverter : public LinearConverter {
  public:
    MassConverter();
};

// one unit only.
class RevolutionsConverter : public LinearConverter {
  public:
    RevolutionsConverter();
};

// Pa, a second unit of the same size, lbf/ft².
class StressConverter : public LinearConverter {
  public:
    StressConverter();
};

// s, min, h, day, week.
class TimeConverter : public LinearConverter {
  public:
    TimeConverter();
};

// m²/s, m²/h, ft²/s, ft²/h, yd²/s, yd²/h.
class UnitFlowRateConverter : public LinearConverter {
  public:
    UnitFlowRateConverter();
};

// m/s, km/h, ft/s, mi/h, knot, cm/s, mm/s.
class VelocityConverter : public LinearConverter {
  public:
    VelocityConverter();
};

// Pa·s, lbf·s/ft².
class ViscosityConverter : public LinearConverter {
  public:
    ViscosityConverter();
};

// m³, hectare-metre, ft³, yd³, acre-foot.
class VolumeConverter : public LinearConverter {
  public:
    VolumeConverter();
};

// N, kN, lbf.
class ForceConverter : public LinearConverter {
  public:
    ForceConverter();
};

// N/m³, kN/m³.
class ForceVolumeConverter : public LinearConverter {
  public:
    ForceVolumeConverter();
};

// metric and English weir coefficients.
class WeirConverter : public LinearConverter {
  public:
    WeirConverter();
};

// Depth rates, index 4 · length + time: lengths cm, m, in, ft; times per
// second, minute, hour, day. Unit 0 is cm/s.
class MeteorologicConverter : public LinearConverter {
  public:
    MeteorologicConverter();
};

// Kelvin, degree Celsius, degree Fahrenheit; other index pairs leave the value as it is.
class TemperatureConverter : public Converter {
  public:
    double DoConvert(double value, unsigned from, unsigned to) const override;
};

} // namespace zyl::units
