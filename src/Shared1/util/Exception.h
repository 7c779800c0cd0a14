#pragma once

#include <stdexcept>
#include <string>

namespace zyl::exceptions {

// An exception that gathers one line per routine it passes through on its way
// up, and shows that trail between two banner lines.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string &text);
    virtual ~Exception() = default;

    // Appends the text and "\n" to the trail.
    virtual void AddMessage(std::string text);
    // The trail followed by the end banner.
    virtual std::string Message() const;

  private:
    std::string m_fullMessage;
};

} // namespace zyl::exceptions
