#include "Shared1/util/callback.h"

#include <cstdlib>

namespace zyl {

ExitFunction CallExit(int code, ExitFunction function) {
    static ExitFunction installed = &std::exit;
    if (!function) {
        installed(code);
        return installed;
    }
    ExitFunction previous = installed;
    installed = function;
    return previous;
}

} // namespace zyl
