#include "source/Feature/GettingDataFromMap.h"

bool IsGettingDataFromMap() { return IsGettingDataFromMapHook() && IsGettingDataFromMapHook()(); }

std::function<bool()> &IsGettingDataFromMapHook() {
    static std::function<bool()> hook;
    return hook;
}
