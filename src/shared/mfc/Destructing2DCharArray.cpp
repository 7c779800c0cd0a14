#include "shared/mfc/Destructing2DCharArray.h"

namespace zyl {

Destructing2DCharArray::Destructing2DCharArray(int count, std::size_t rowLength) {
    m_rows.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
    for (int i = 0; i < count; ++i)
        m_rows.push_back(new char[rowLength + 1]());
}

Destructing2DCharArray::~Destructing2DCharArray() {
    // The last row first, as the rows were taken.
    for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row)
        delete[] * row;
}

} // namespace zyl
