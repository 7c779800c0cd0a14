#pragma once

namespace platform {

// What a canvas's OpenGL device needs of the window that holds its context:
// a Qt widget in the program, an EGL surfaceless context in tests.
class GlContext {
  public:
    virtual ~GlContext() = default;
    // False when the context cannot be made current.
    virtual bool MakeCurrent() = 0;
    virtual void DoneCurrent() = 0;
    virtual bool IsCurrent() const = 0;
    // Null for an entry point the driver lacks.
    virtual void *GetProcAddress(const char *name) const = 0;
    // The drawable size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The finished front image should reach the screen.
    virtual void RequestPresent() = 0;
};

} // namespace platform
