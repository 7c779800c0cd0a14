#pragma once

#include "Shared1/logging/LoggingCallbacks.h"

namespace mainYVD {

// The program's answers to the logging module: it is never asked to wait
// for the user, so every question is answered no.
class YvdCallbacks : public zyl::logging::Callbacks {
  public:
    bool AskYesNo(const std::string &question) override;
};

} // namespace mainYVD
