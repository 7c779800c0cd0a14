#pragma once

#include <string>

struct scatterrec;

// The scatter set's name as the properties show it.
std::string scGetScatterName(const scatterrec &scatter);
