#pragma once

#include <exception>
#include <string>
#include <utility>

namespace zyl {

// An exception that carries one message text.
class CustomMessageException : public std::exception {
  public:
    explicit CustomMessageException(std::string message) : m_message(std::move(message)) {}
    const char *what() const noexcept override { return m_message.c_str(); }

  private:
    std::string m_message;
};

} // namespace zyl
