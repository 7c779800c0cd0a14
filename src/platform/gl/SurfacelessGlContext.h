#pragma once

#include "platform/gl/GlContext.h"

#include <memory>
#include <string>

namespace platform {

// An OpenGL compatibility-profile context with no window and no X server,
// through EGL's surfaceless platform. Drawing goes to a framebuffer object of
// the size asked for, which stays bound while the context is current.
class SurfacelessGlContext : public GlContext {
  public:
    // Throws std::runtime_error naming the EGL step that failed.
    SurfacelessGlContext(int width, int height);
    ~SurfacelessGlContext() override;
    SurfacelessGlContext(const SurfacelessGlContext &) = delete;
    SurfacelessGlContext &operator=(const SurfacelessGlContext &) = delete;

    bool MakeCurrent() override;
    void DoneCurrent() override;
    bool IsCurrent() const override;
    void *GetProcAddress(const char *name) const override;
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    // There is no screen: presenting only counts the requests.
    void RequestPresent() override { ++m_presentRequests; }
    int PresentRequests() const { return m_presentRequests; }
    // The renderer string of the current context, e.g. "llvmpipe (...)".
    std::string Renderer() const;

  private:
    struct Egl;
    std::unique_ptr<Egl> m_egl;
    int m_width;
    int m_height;
    int m_presentRequests = 0;
};

} // namespace platform
