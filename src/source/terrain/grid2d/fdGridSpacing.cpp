#include "source/terrain/grid2d/fdGridSpacing.h"

#include "shared/general/gen_messages.h"

#include <cmath>
#include <new>

namespace {

// More cells than any grid of the program holds: the grading stops there
// whatever sizes it is given.
constexpr int kMaxGradedSteps = 1000000;

// Whether a cell size lies on the graded side of the limit: above it for a
// shrinking bias, below it otherwise.
bool OnGradedSide(double size, double bias, double limit) {
    return bias < 1 ? size > limit : size < limit;
}

} // namespace

int fdiGetCellSteps(double length, double base, double bias, double limit,
                    std::vector<double> &edges) {
    edges.clear();
    try {
        if (base > length) {
            edges = {0, length};
            return 2;
        }
        double total = base;
        int steps = 1;
        double lastAdded = 0;
        for (; steps < kMaxGradedSteps; ++steps) {
            const double step = base * std::pow(bias, steps);
            const bool gradingEnds = (bias < 1 && step < limit) || (bias > 1 && step > limit);
            if (gradingEnds || !(total + step <= length))
                break;
            total += step;
            lastAdded = step;
        }
        double rest = length - total;
        if (std::abs(rest) >= 0.001) {
            if (lastAdded == 0) {
                base = limit = length / 2;
                steps = 2;
            } else {
                double parts = std::ceil(rest / limit);
                if (!(parts >= 1 && parts <= kMaxGradedSteps))
                    parts = 1;
                const double even = rest / parts;
                if (bias < 1 ? even < lastAdded : even > lastAdded) {
                    steps += static_cast<int>(parts);
                    limit = even;
                } else {
                    bool kept = false;
                    for (int k = steps - 2; k >= 0 && !kept; --k) {
                        rest += base * std::pow(bias, k + 1);
                        parts += 1;
                        const double graded = base * std::pow(bias, k);
                        if (bias < 1 ? graded > rest / parts : graded < rest / parts) {
                            steps = k + static_cast<int>(parts) + 1;
                            limit = rest / parts;
                            kept = true;
                        }
                    }
                    if (!kept) {
                        steps = static_cast<int>(parts) + 1;
                        base = limit = length / steps;
                    }
                }
            }
        }
        edges.reserve(static_cast<std::size_t>(steps) + 1);
        edges.push_back(0);
        edges.push_back(base);
        for (int i = 1; i < steps; ++i) {
            const double graded = base * std::pow(bias, i);
            edges.push_back(edges.back() + (OnGradedSide(graded, bias, limit) ? graded : limit));
        }
    } catch (const std::bad_alloc &) {
        edges.clear();
        gnReportOutOfMemory("fdiGetCellSteps");
        return 0;
    }
    return static_cast<int>(edges.size());
}

void fdiGetCellStepsViaNumcells(double length, double begin, double bias, int count,
                                std::vector<double> &edges) {
    edges.clear();
    if (count < 1)
        return;
    try {
        double sizes = 0;
        for (int k = 0; k < count; ++k)
            sizes += std::pow(bias, k);
        const double first = length / sizes;
        edges.reserve(static_cast<std::size_t>(count) + 1);
        edges.push_back(begin);
        for (int k = 1; k <= count; ++k)
            edges.push_back(edges.back() + first * std::pow(bias, k - 1));
    } catch (const std::bad_alloc &) {
        edges.clear();
        gnReportOutOfMemory("fdiGetCellStepsViaNumcells");
    }
}
