#include "shared/contours/cnContourValues.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/FunctionList.h"
#include "shared/datasets/functionrec.h"
#include "shared/general/gen_messages.h"
#include "zylng/geometry/geoms.h"

#include <cfloat>
#include <cmath>

namespace {

bool cnIsFill(const cnContourOptions &options) { return options.contourmethod != 0; }

// A count of levels that can be held, else a message and false.
bool cnLevelCountOk(double count) {
    if (std::isfinite(count) && count >= 0 && count <= cnMaxContourLevels)
        return true;
    gnShowMessage(gnMessageInformation, "The contour interval gives too many contour levels.",
                  false);
    return false;
}

void cnDatasetStepRange(const functionrec &dataset, double &low, double &high) {
    low = DBL_MAX;
    high = -DBL_MAX;
    for (const timesteprec *step = dataset.steps.get(); step; step = step->next.get()) {
        low = std::min(low, step->min);
        high = std::max(high, step->max);
    }
}

} // namespace

void cnGetContourDataRange(const cnContourOptions &options, const functionrec *dataset, double &low,
                           double &high) {
    if (options.specifyrange) {
        low = options.rangemin;
        high = options.rangemax;
    } else if (dataset) {
        cnDatasetStepRange(*dataset, low, high);
    } else {
        low = options.datamin;
        high = options.datamax;
    }
}

double cnNiceValue(double a, double b, double preferred) {
    if (std::fabs((a + b) * 1.1920928955078125e-07) >= std::fabs(b - a))
        return b;
    if (a < 0 && 0 < b)
        return 0;
    if (b < 0)
        return -cnNiceValue(-b, -a, -preferred);
    // 0 is the simplest value of a window that ends there (and has no decade).
    if (b == 0)
        return 0;
    const double pa = std::floor(std::log10(std::fabs(a)));
    const double pb = std::floor(std::log10(std::fabs(b)));
    if (pa != pb)
        return std::floor(b / std::pow(10.0, pb)) * std::pow(10.0, pb);
    double exponent = pa;
    double scaledA = a / std::pow(10.0, pa);
    double scaledB = b / std::pow(10.0, pa);
    while (static_cast<long long>(scaledA) == static_cast<long long>(scaledB)) {
        scaledA *= 10;
        scaledB *= 10;
        exponent -= 1;
    }
    const long long ia = static_cast<long long>(scaledA);
    const long long ib = static_cast<long long>(scaledB);
    const double unit = std::pow(10.0, exponent);
    if (ia % 10 == 0)
        return static_cast<double>(ia) * unit;
    if (ib % 10 > 5 && ia % 10 < 5)
        return static_cast<double>(10 * (ia / 10) + 5) * unit;
    return static_cast<double>(ib) * unit;
}

double cnNiceInterval(double range, int count, bool fill) {
    if (range < -1e-20)
        return 0;
    if (fill)
        return cnNiceValue(range / count, range / (count - 1), 0);
    return cnNiceValue(range / (count + 1), range / count, 0);
}

void cnNiceRange(double &first, double &last, double interval, int count, bool fill) {
    const double lo = first;
    const double hi = last;
    const double span = fill ? count * interval : (count - 1) * interval;
    double low = 0;
    double high = 0;
    if (fill) {
        if (std::fabs(hi - lo - span) <= 1e-6)
            return;
        const double h = std::fabs(span - (hi - lo));
        low = lo;
        high = interval >= h ? lo - h : hi - span - interval;
    } else {
        low = lo + interval / 2;
        high = hi - interval / 2 - span;
        if (low > high)
            std::swap(low, high);
        low = std::max(low, lo);
        high = std::min(high, hi - span);
    }
    if (low > high)
        std::swap(low, high);
    const double nice = cnNiceValue(low, high, 0);
    first = nice;
    last = nice + span;
}

void cnValuesByNumber(cnContourOptions &options, int count) {
    // A count read from a file can be anything; no levels come of one below 1.
    if (count < 1)
        return;
    const bool fill = cnIsFill(options);
    double first = 0;
    double step = 0;
    const int steps = fill ? count : count - 1;
    if (options.specifyrange) {
        first = options.rangemin;
        // One line level has no step.
        step = steps > 0 ? (options.rangemax - options.rangemin) / steps : 0;
    } else {
        options.softmin = options.datamin;
        options.softmax = options.datamax;
        if (std::fabs(options.softmax - options.softmin) <= gmXyTol()) {
            options.softmin -= 5;
            options.softmax += 5;
        }
        step = cnNiceInterval(options.softmax - options.softmin, count, fill);
        cnNiceRange(options.softmin, options.softmax, step, count, fill);
        first = options.softmin;
    }
    options.values.assign(static_cast<std::size_t>(fill ? count + 1 : count), 0.0);
    for (std::size_t i = 0; i < options.values.size(); ++i)
        options.values[i] = first + static_cast<double>(i) * step;
}

void cnValuesBySpecifiedInterval(cnContourOptions &options) {
    const double interval = options.specifiedinterval;
    if (std::fabs(interval) <= 1e-6) {
        gnShowMessage(gnMessageInformation, "A Specified increment must be greater than zero.",
                      false);
        return;
    }
    const bool fill = cnIsFill(options);
    const double lo = options.specifyrange ? options.rangemin : options.datamin;
    const double hi = options.specifyrange ? options.rangemax : options.datamax;
    const double count = (hi - lo) / interval + 0.5;
    if (!cnLevelCountOk(count))
        return;
    int numinterval = static_cast<int>(count);
    double softmin = lo;
    double softmax = hi;
    cnNiceRange(softmin, softmax, interval, numinterval, fill);
    while (fill && (hi - lo) - (softmax - softmin) > 1e-6) {
        if (!cnLevelCountOk(numinterval + 1.0))
            return;
        ++numinterval;
        softmin = lo;
        softmax = hi;
        cnNiceRange(softmin, softmax, interval, numinterval, fill);
    }
    options.numinterval = numinterval;
    options.softmin = softmin;
    options.softmax = softmax;
    options.values.assign(static_cast<std::size_t>(fill ? numinterval + 1 : numinterval), 0.0);
    double level = softmin;
    for (double &value : options.values) {
        value = level;
        level += interval;
    }
}

bool cnAutoContourValues(cnContourOptions &shared, int kind, const functionrec *dataset) {
    if (!dataset) {
        FunctionList *scalars = nullptr;
        FunctionList *vectors = nullptr;
        fnGetActiveFunctionLists(&scalars, &vectors, kind);
        dataset = scalars ? scalars->GetActiveFunction() : nullptr;
    }
    if (!dataset || dataset->contourOptions)
        return true;
    if (shared.intervaltype == 2 || shared.specifyrange)
        return true;
    double lo = 0;
    double hi = 10;
    if (dataset->steps)
        cnDatasetStepRange(*dataset, lo, hi);
    if (shared.intervaltype == 0) {
        if (std::fabs(hi - lo) <= gmXyTol()) {
            lo -= 5;
            hi += 5;
        }
        const double step = cnNiceInterval(hi - lo, shared.numinterval, cnIsFill(shared));
        cnNiceRange(lo, hi, step, shared.numinterval, cnIsFill(shared));
        shared.values.assign(static_cast<std::size_t>(std::max(shared.numinterval, 0)), 0.0);
        for (std::size_t i = 0; i < shared.values.size(); ++i)
            shared.values[i] = lo + static_cast<double>(i) * step;
        cnContourTolerance = (hi - lo) / 1e9;
    } else if (shared.intervaltype == 1) {
        const double count = (hi - lo) / shared.specifiedinterval;
        if (!cnLevelCountOk(count))
            return true;
        shared.numinterval = static_cast<int>(count);
        const double first = lo + (hi - lo - shared.numinterval * shared.specifiedinterval) / 2;
        shared.values.assign(static_cast<std::size_t>(shared.numinterval), 0.0);
        for (std::size_t i = 0; i < shared.values.size(); ++i)
            shared.values[i] = first + static_cast<double>(i) * shared.specifiedinterval;
        cnContourTolerance = 0;
    } else {
        cnContourTolerance = 0;
    }
    return true;
}
