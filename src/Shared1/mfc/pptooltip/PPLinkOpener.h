#pragma once

#include <functional>
#include <string>

class QUrl;

namespace zyl {

// Opens a link target of a tip: only http, https and mailto addresses are
// handed on, so tip text never starts a local program. False when refused
// or when the opener fails.
bool OpenLinkTarget(const std::string &target);

// What opens an accepted address (the desktop's handler); tests replace it.
std::function<bool(const QUrl &)> &LinkOpenFunctionSlot();

} // namespace zyl
