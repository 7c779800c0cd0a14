#include "Shared1/autoreg/typedata.h"

std::uint64_t typedataNextNumber() {
    static std::uint64_t counter = 0;
    return counter++;
}
