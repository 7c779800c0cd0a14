#pragma once
// Whether the device holds a display list of the name that is shown.
#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/DisplayList.h"

#include <string>

namespace yvd_test {

inline bool NamedListShown(zyl::opengl::Device &device, const std::string &name) {
    for (const auto &list : device.DisplayLists())
        if (list->GetName() == name)
            return list->IsShown();
    return false;
}

} // namespace yvd_test
