#include "Shared1/units/Converter.h"

#include <stdexcept>
#include <string>

namespace zyl::units {

double LinearConverter::DoConvert(double value, unsigned from, unsigned to) const {
    const std::size_t units = m_factors.size();
    if (from >= units || to >= units)
        throw std::out_of_range("unit index " + std::to_string(from >= units ? from : to) +
                                " is not one of the " + std::to_string(units) +
                                " units of this quantity");
    return value * m_factors[to][from];
}

void LinearConverter::SetSize(unsigned index, double size) {
    std::vector<double> &sizes = m_factors.at(0);
    if (sizes.size() < index + 1)
        sizes.resize(index + 1, 1.0);
    sizes[index] = size;
}

void LinearConverter::BuildTable() {
    const std::vector<double> sizes = m_factors.at(0);
    const std::size_t n = sizes.size();
    m_factors.assign(n, sizes);
    for (std::size_t i = 0; i < n; ++i)
        m_factors[i][i] = 1.0;
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t k = i + 1; k < n; ++k)
            m_factors[i][k] = sizes[k] / sizes[i];
    // Toward the higher index the factor is the reciprocal of the way back.
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t k = j + 1; k < n; ++k)
            m_factors[k][j] = 1.0 / m_factors[j][k];
}

} // namespace zyl::units
