#pragma once

#include "shared/graphics/ui/CanvasControl.h"

#include <memory>

namespace zyl::opengl {

class GlBits;

// A canvas that shows one bitmap resource of the program, at its own size
// (centred, or with its lower-left corner at a given pixel) or stretched to
// the whole window.
class BmpControl : public Control {
    Q_OBJECT
  public:
    explicit BmpControl(QWidget *parent = nullptr);
    ~BmpControl() override;

    // A negative position centres the bitmap on that axis. Returns the
    // previous bitmap id (−1 for none); the same id keeps its pixels.
    int SetBitmap(int bitmapId, bool stretch, int posX, int posY);
    bool IsLoaded() const { return m_loaded; }

  protected:
    void Draw() override;

  private:
    void LoadBitmap();

    bool m_loaded = false;
    bool m_stretch = false;
    int m_bitmapId = -1;
    int m_posX = -1;
    int m_posY = -1;
    int m_width = -1;
    int m_height = -1;
    std::unique_ptr<GlBits> m_bits;
};

} // namespace zyl::opengl
