#pragma once

#include <stdexcept>
#include <string>

namespace zyl {

// The text-input exceptions. Callers catch the base; each kind carries only
// its message.
class ioexception : public std::runtime_error {
  public:
    explicit ioexception(const std::string &message) : std::runtime_error(message) {}
};

class ioNoText : public ioexception {
  public:
    ioNoText() : ioexception("no text found") {}
};

class ioNoCloseQuote : public ioexception {
  public:
    ioNoCloseQuote() : ioexception("no close quote") {}
};

class ioTextNotANumber : public ioexception {
  public:
    ioTextNotANumber() : ioexception("text not a number") {}
};

// A malformed file; the reader that throws it says how.
class ioError : public ioexception {
  public:
    explicit ioError(const std::string &message) : ioexception(message) {}
};

} // namespace zyl
