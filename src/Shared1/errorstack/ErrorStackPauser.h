#pragma once

namespace zyl {

// While a pauser made with `pause` true lives, texts added to the error stack
// are dropped. Pausers nest: the stack resumes when the last of them ends.
class ErrorStackPauser {
  public:
    explicit ErrorStackPauser(bool pause = true);
    ~ErrorStackPauser();
    ErrorStackPauser(const ErrorStackPauser &) = delete;
    ErrorStackPauser &operator=(const ErrorStackPauser &) = delete;

  private:
    bool m_paused;
};

} // namespace zyl
