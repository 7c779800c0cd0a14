#pragma once

#include <memory>

namespace zyl::general {

// Held by the message routines for as long as one message is shown.
class MessageBeginEnd {
  public:
    virtual ~MessageBeginEnd() = default;
};

// The replaceable object the message routines ask for a bracket around every
// message.
class Callbacks {
  public:
    virtual ~Callbacks() = default;
    virtual std::shared_ptr<MessageBeginEnd> NewMessageBeginEnd() = 0;
};

// The one callbacks object of the message routines; empty until installed.
std::shared_ptr<Callbacks> GetCallbacks();
// Replaces it (an empty pointer removes it); the previous object is released.
void SetCallbacks(std::shared_ptr<Callbacks> callbacks);

} // namespace zyl::general
