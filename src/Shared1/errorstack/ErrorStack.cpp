#include "Shared1/errorstack/ErrorStack.h"

#include <string>
#include <vector>

namespace zyl {

class ErrorStack::impl {
  public:
    virtual ~impl() = default;

    void AddError(const char *text) {
        if (text && m_pauseDepth == 0)
            m_errors.emplace_back(text);
    }

    void Print(std::ostream &out) {
        for (const std::string &error : m_errors)
            out << error << '\n';
        m_errors.clear();
    }

    std::vector<std::string> m_errors;
    // Number of live pausers; nested pausers keep the stack paused until the
    // last of them ends.
    int m_pauseDepth = 0;
};

ErrorStack::ErrorStack() : m_impl(std::make_unique<impl>()) {}

ErrorStack::~ErrorStack() = default;

void ErrorStack::AddError(const char *text) { m_impl->AddError(text); }

bool ErrorStack::Empty() const { return m_impl->m_errors.empty(); }

void ErrorStack::Clear() { m_impl->m_errors.clear(); }

void ErrorStack::Print(std::ostream &out) { m_impl->Print(out); }

void ErrorStack::Pause() { ++m_impl->m_pauseDepth; }

void ErrorStack::Resume() {
    if (m_impl->m_pauseDepth > 0)
        --m_impl->m_pauseDepth;
}

} // namespace zyl
