#pragma once

#include <memory>
#include <string>

namespace platform {

// An OpenGL compatibility-profile context with no window and no X server,
// through EGL's surfaceless platform. Drawing goes to a framebuffer object of
// the size asked for, which stays bound while the context is current.
class SurfacelessGlContext {
  public:
    // Throws std::runtime_error naming the EGL step that failed.
    SurfacelessGlContext(int width, int height);
    ~SurfacelessGlContext();
    SurfacelessGlContext(const SurfacelessGlContext &) = delete;
    SurfacelessGlContext &operator=(const SurfacelessGlContext &) = delete;

    void MakeCurrent();
    void DoneCurrent();
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The renderer string of the current context, e.g. "llvmpipe (...)".
    std::string Renderer() const;

  private:
    struct Egl;
    std::unique_ptr<Egl> m_egl;
    int m_width;
    int m_height;
};

} // namespace platform
