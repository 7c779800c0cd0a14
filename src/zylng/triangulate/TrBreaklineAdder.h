#pragma once
// Forces polylines of TIN points into a TIN as edges by swapping the edges
// they cross. Failures throw std::runtime_error after logging the check.
#include "zylng/misc/Observer.h"

#include <memory>
#include <vector>

namespace zyl {

class TrTinGeom;

class TrBreaklineAdder {
  public:
    static std::shared_ptr<TrBreaklineAdder> New();
    virtual ~TrBreaklineAdder() = default;

    // An empty pointer switches progress off.
    virtual void AttachObserver(std::shared_ptr<Observer> a_observer) = 0;
    // A negative tolerance is taken from the TIN's extents (1e-9 of their
    // diagonal, at least 1e-9).
    virtual void SetTin(std::shared_ptr<TrTinGeom> a_tin, double a_tolerance) = 0;
    virtual void AddBreakline(const std::vector<int> &a_line) = 0;
    // One progress run over all the lines' segments.
    virtual void AddBreaklines(const std::vector<std::vector<int>> &a_lines) = 0;
};

} // namespace zyl
