#pragma once

#include "Shared1/util/Singleton.h"

#include <memory>
#include <ostream>

namespace zyl {

// The process-wide list of error texts that operations collect instead of
// interrupting the user; read out oldest first, without a size limit.
class ErrorStack : public Singleton<ErrorStack> {
  public:
    virtual ~ErrorStack();

    // Appends a copy of the text; a null text, or any text while the stack is
    // paused, is dropped.
    void AddError(const char *text);
    bool Empty() const;
    void Clear();
    // Writes each text and "\n", oldest first, then empties the stack.
    void Print(std::ostream &out);

  private:
    friend class Singleton<ErrorStack>;
    friend class ErrorStackPauser;
    ErrorStack();
    void Pause();
    void Resume();

    class impl;
    std::unique_ptr<impl> m_impl;
};

} // namespace zyl
