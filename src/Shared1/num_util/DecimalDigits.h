#pragma once

#include <string>

namespace zyl {

// A double reduced to its 17 significant decimal digits (correctly rounded),
// from which the fixed and exponent texts of the number formatter are
// written: each rounds that digit string half away from zero at its last
// shown place.
class DecimalDigits {
  public:
    explicit DecimalDigits(double value);

    // "%.<decimals>f": the sign is kept even when every shown digit is 0.
    void AppendFixed(int decimals, std::string &out) const;
    // "%.<decimals>e" with a signed exponent of at least three digits ("e+012").
    void AppendExponent(int decimals, std::string &out) const;

  private:
    bool m_negative = false;
    int m_exponent = 0; // the power of ten of the first digit
    char m_digits[17];
};

} // namespace zyl
