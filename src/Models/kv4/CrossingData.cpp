#include "Models/kv4/CrossingData.h"

std::vector<std::shared_ptr<ECrossingData>> &kv4Crossings() {
    static std::vector<std::shared_ptr<ECrossingData>> crossings;
    return crossings;
}

ECrossingData *kv4FindCrossing(const std::string &a_guid) {
    for (const auto &crossing : kv4Crossings())
        if (crossing->guid == a_guid)
            return crossing.get();
    return nullptr;
}
