#include "Shared1/graphics/DatasetAndTimeRef.h"

#include <cmath>

namespace zyl {

namespace {
// Values closer than this name the same time (about float resolution at 1).
constexpr double kDatasetTimeTolerance = 1.2e-7;
} // namespace

DatasetAndTimeRef::DatasetAndTimeRef() : m_impl(std::make_shared<impl>()) {}

DatasetAndTimeRef::DatasetAndTimeRef(const DatasetAndTimeRef &other)
    : m_impl(std::make_shared<impl>(*other.m_impl)) {}

DatasetAndTimeRef &DatasetAndTimeRef::operator=(const DatasetAndTimeRef &other) {
    *m_impl = *other.m_impl;
    return *this;
}

bool DatasetAndTimeRef::operator==(const DatasetAndTimeRef &other) const {
    const impl &mine = *m_impl;
    const impl &theirs = *other.m_impl;
    if (mine.dataset.lock() != theirs.dataset.lock())
        return false;
    if (mine.flag != theirs.flag || mine.selector != theirs.selector)
        return false;
    const double difference =
        mine.selector != 0 ? mine.valueB - theirs.valueB : mine.valueA - theirs.valueA;
    return std::abs(difference) <= kDatasetTimeTolerance;
}

} // namespace zyl
