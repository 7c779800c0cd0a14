#pragma once

#include <exception>

namespace zyl {

// Marker exception of the model data file wrappers.
class ZYexception : public std::exception {
  public:
    const char *what() const noexcept override { return ""; }
};

// Thrown by a model data file wrapper when a file operation fails.
class ZYFileError : public ZYexception {
  public:
    const char *what() const noexcept override { return "Error reading HDF5 file."; }
};

} // namespace zyl
