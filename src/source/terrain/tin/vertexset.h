#pragma once

#include <cstdint>

// One vertex of a TIN or scatter set.
struct vertexrec {
    double x = 0;
    double y = 0;
    double z = 0;
    vertexrec *next = nullptr;
};

// The vertices of a TIN or scatter set, newest first.
struct vertexset {
    std::int32_t count = 0;
    vertexrec *head = nullptr;
};
