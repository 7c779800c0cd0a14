#pragma once

#include <cstdint>

// HDF5's identifier and extent types, named without pulling hdf5.h into every
// file that passes a handle along (the library's sources check they agree).
using zf_hid_t = std::int64_t;
using zf_hsize_t = unsigned long long;
using zf_herr_t = int;
