#include "source/display/gdTriList.h"

#include "shared/general/gen_messages.h"

#include <new>

std::unique_ptr<gdTriList> gdInitTriList() {
    std::unique_ptr<gdTriList> list(new (std::nothrow) gdTriList);
    if (!list)
        gnReportOutOfMemory("gdInitTriList");
    return list;
}

void gdFreeTriList(std::unique_ptr<gdTriList> &list) { list.reset(); }
