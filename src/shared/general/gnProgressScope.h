#pragma once

#include "Shared1/feedback/BusySignal.h"

#include <memory>

// Raises the busy signal for a long operation from Start until End.
class gnProgressScope {
  public:
    gnProgressScope() = default;
    ~gnProgressScope();
    gnProgressScope(const gnProgressScope &) = delete;
    gnProgressScope &operator=(const gnProgressScope &) = delete;

    // Opens a busy scope unless one is open; without memory for it the
    // operation runs without busy feedback.
    void Start();
    void End();

  private:
    std::unique_ptr<zyl::feedback::BusyScope> m_scope;
};
