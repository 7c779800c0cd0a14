#include "source/Main/YvdCallbacks.h"

namespace mainYVD {

bool YvdCallbacks::AskYesNo(const std::string &) { return false; }

} // namespace mainYVD
