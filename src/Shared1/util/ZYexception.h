#pragma once

#include "platform/mfc/CString.h"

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

// A wrapper failure that carries its own message for the user.
class ZYOtherError : public ZYexception {
  public:
    explicit ZYOtherError(const CString &message) : m_message(message) {}
    const char *what() const noexcept override { return m_message.GetString(); }

  private:
    CString m_message;
};

} // namespace zyl
