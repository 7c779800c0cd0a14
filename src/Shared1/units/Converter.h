#pragma once

#include <vector>

namespace zyl::units {

// Converts a value between the units of one physical quantity; units are
// indices within the quantity.
class Converter {
  public:
    virtual ~Converter() = default;
    // The value untouched when both indices are equal (also for an index the
    // quantity does not have); otherwise DoConvert.
    double Convert(double value, int from, int to) const {
        return from == to
                   ? value
                   : DoConvert(value, static_cast<unsigned>(from), static_cast<unsigned>(to));
    }
    virtual double DoConvert(double value, unsigned from, unsigned to) const = 0;
};

// A quantity whose units differ by a factor: one multiplication per
// conversion, by a factor table built once from the units' sizes.
class LinearConverter : public Converter {
  public:
    // Throws std::out_of_range for a unit index the quantity does not have.
    double DoConvert(double value, unsigned from, unsigned to) const override;

  protected:
    LinearConverter() : m_factors(1) {}
    // The size of unit `index` in units of unit 0; unset sizes are 1.
    void SetSize(unsigned index, double size);
    // Builds the factor table from the sizes.
    void BuildTable();

  private:
    std::vector<std::vector<double>> m_factors; // [to][from]; row 0 holds the sizes until built
};

} // namespace zyl::units
