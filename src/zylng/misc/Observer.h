#pragma once

#include <string>

namespace zyl {

// Progress of a long kernel operation; callers that want progress supply one.
class Observer {
  public:
    virtual ~Observer() = default;
    virtual void ReportProgress(double a_fractionDone) = 0;
    virtual void BeginOperation(const std::string &) {}
};

} // namespace zyl
