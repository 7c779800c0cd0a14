#pragma once

#include <memory>
#include <string>

namespace zyl::logging {

// What the logging module asks of the program that uses it; the program
// installs one object at start-up.
class Callbacks {
  public:
    virtual ~Callbacks() = default;
    // A yes/no question of the logging module.
    virtual bool AskYesNo(const std::string &question) = 0;

    // Takes ownership; the object lives until the process ends or another
    // replaces it.
    static void Install(std::unique_ptr<Callbacks> callbacks);
    // The installed object, or null.
    static Callbacks *Get();
};

} // namespace zyl::logging
