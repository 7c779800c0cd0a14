#pragma once

// Switches the draw buffer and the view mode for one drawing step and puts
// back what it changed when it goes out of scope, also through an exception.
// Draw buffer codes: 0 front, 1 back, 2 unchanged. View mode codes: 0 world
// camera, 1 pixel overlay, 3 unchanged.
class GlDrawStateSaver {
  public:
    GlDrawStateSaver() = default;
    ~GlDrawStateSaver() { Restore(); }
    GlDrawStateSaver(const GlDrawStateSaver &) = delete;
    GlDrawStateSaver &operator=(const GlDrawStateSaver &) = delete;

    // A state already saved is switched again but not saved again. Depth
    // testing ends on only for a buffer other than the front and a mode
    // other than the overlay.
    void Set(int drawBuffer, int viewMode, bool force);
    void Restore();

  private:
    bool m_drawBufferSaved = false;
    bool m_viewModeSaved = false;
    int m_savedDrawBuffer = 1;
    int m_savedViewMode = 0;
};
