#include "shared/general/gnProgressBar.h"

#include "shared/general/gnSetProgress.h"

#include <cmath>

namespace {

// Single-precision machine epsilon, the relative tolerance of the steps.
constexpr double kFloatEpsilon = 1.1920928955078125e-7;

} // namespace

gnProgressBar::~gnProgressBar() { End(); }

void gnProgressBar::Begin(const std::string &message, double step, double start, int count,
                          double next) {
    m_message = message;
    m_step = step;
    m_value = start;
    m_count = count;
    m_next = next;
    gnSetProgress(start, m_message.c_str(), GN_PROGRESS_BEGIN, m_pumpMessages);
    m_active = true;
}

bool gnProgressBar::Advance(double fraction) {
    if (std::fabs(m_step) * kFloatEpsilon >= std::fabs(m_step)) {
        m_value = fraction;
        return true;
    }
    const double tolerance = std::fabs(m_next + fraction) * kFloatEpsilon;
    if (fraction - m_next > tolerance || std::fabs(fraction - m_next) <= tolerance) {
        ++m_count;
        m_next = m_count * m_step;
        m_value = fraction;
        return true;
    }
    return false;
}

bool gnProgressBar::Update(double fraction) {
    if (!Advance(fraction))
        return false;
    gnSetProgress(fraction, m_message.c_str(), GN_PROGRESS_UPDATE, false);
    return true;
}

bool gnProgressBar::SetMessage(const std::string &message) {
    m_message = message;
    return gnSetProgress(m_value, m_message.c_str(), GN_PROGRESS_SET_TEXT, false);
}

void gnProgressBar::End() {
    if (!m_active)
        return;
    gnSetProgress(1.0, m_message.c_str(), GN_PROGRESS_END, false);
    m_active = false;
}
