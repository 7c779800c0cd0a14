#pragma once

#include "Shared1/units/Converter.h"

#include <map>
#include <memory>

namespace zyl::units {

// The converters of the program's quantity codes, made on first use:
// 2 angle, 3 area, 4 and 6 mass per volume (two instances), 5 unitless
// concentration, 7 flow rate, 8 length, 9 mass, 10 depth rate, 12
// revolutions, 13 stress, 14 temperature, 15 time, 16 flow per width, 17
// velocity, 18 viscosity, 19 volume, 20 force, 22 force per volume, 23 weir
// coefficient.
class StandardConverters {
  public:
    static std::shared_ptr<StandardConverters> Instance();
    // The converter of a quantity code, or none.
    std::shared_ptr<Converter> Get(int code) const;

  private:
    StandardConverters();

    std::map<int, std::shared_ptr<Converter>> m_converters;
};

std::shared_ptr<Converter> GetConverter(int code);

} // namespace zyl::units
