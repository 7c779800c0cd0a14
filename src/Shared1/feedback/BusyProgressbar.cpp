#include "Shared1/feedback/BusyProgressbar.h"

#include "Shared1/feedback/FeedbackHooks.h"
#include "Shared1/feedback/ProgressControl.h"
#include "Shared1/util/StringPrintf.h"
#include "platform/mfc/CString.h"

#include <sstream>

namespace zyl::feedback {

struct BusyProgressbar::Impl {
    CString message;
    std::shared_ptr<ProgressControl> control;
    double step = 0.01;
    double last = 0;
};

BusyProgressbar::BusyProgressbar() : m_impl(std::make_shared<Impl>()) {}

BusyProgressbar::BusyProgressbar(std::shared_ptr<ProgressControl> control)
    : m_impl(std::make_shared<Impl>()) {
    m_impl->message = "testing";
    m_impl->control = std::move(control);
    if (m_impl->control) {
        m_impl->control->Show(true);
        m_impl->control->SetRange(0, 100);
        m_impl->control->SetPosition(0);
    }
    ShowStatus(0);
}

BusyAction::BeginRoutine BusyProgressbar::BeginFunction() const { return &BusyProgressbar::Begin; }

void BusyProgressbar::Begin(BusyActionList list) {
    auto bar = std::make_shared<BusyProgressbar>();
    if (TraceStream)
        *TraceStream << "Begin51.";
    list->push_back(bar);
}

void BusyProgressbar::ShowStatus(int percent) const {
    std::string text;
    const std::string message = m_impl->message.ToStdString();
    const PrintfArg messageArg(&message);
    const PrintfArg percentArg(percent);
    const PrintfArg *args[] = {&messageArg, &percentArg};
    StringPrintf(text, "%s (%d%%)", args, 2);
    if (!StatusTextHook)
        return;
    if (text.empty())
        StatusTextHook(nullptr, false, 0);
    else
        StatusTextHook(text.c_str(), true, 0);
}

void BusyProgressbar::Update(double fraction) {
    if (fraction < m_impl->step + m_impl->last)
        return;
    if (TraceStream) {
        *TraceStream << "EndUpdate.";
        return;
    }
    const int percent = static_cast<int>(fraction * 100);
    if (m_impl->control)
        m_impl->control->SetPosition(percent);
    ShowStatus(percent);
    m_impl->last = fraction;
}

void BusyProgressbar::End() {
    if (TraceStream) {
        *TraceStream << "EndCall46.";
        return;
    }
    if (m_impl->control)
        m_impl->control->Show(false);
    if (StatusTextHook)
        StatusTextHook(nullptr, false, 0);
}

} // namespace zyl::feedback
