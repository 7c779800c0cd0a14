#pragma once
// An OpenGL compatibility context on the X display of the test run (the
// tier's Xvfb), drawing into a pbuffer: for code whose libraries find their
// entry points through GLX only, as VTK's do. X11's macros stay in the .cpp.
#include "platform/gl/GlContext.h"

#include <memory>

namespace yvd_test {

class GlxTestContext : public platform::GlContext {
  public:
    // Throws std::runtime_error when there is no X display or no context.
    GlxTestContext(int width, int height);
    ~GlxTestContext() override;
    GlxTestContext(const GlxTestContext &) = delete;
    GlxTestContext &operator=(const GlxTestContext &) = delete;

    bool MakeCurrent() override;
    void DoneCurrent() override;
    bool IsCurrent() const override;
    void *GetProcAddress(const char *name) const override;
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void RequestPresent() override {}

  private:
    struct Glx;
    std::unique_ptr<Glx> m_glx;
    int m_width;
    int m_height;
};

} // namespace yvd_test
