#include "zylng/misc/ZyEnsure.h"

namespace zyl {

bool &zyAsserting() {
    static bool asserting = true;
    return asserting;
}

} // namespace zyl
