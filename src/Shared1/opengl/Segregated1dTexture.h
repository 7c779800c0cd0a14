#pragma once

namespace zyl::zyl_graphics {

// The 1-D colour-ramp texture of contours, as the contour display attribute
// sees it: binding pushes its own GL attributes (unless it is bound already)
// and unbinding pops them.
class Segregated1dTexture {
  public:
    virtual ~Segregated1dTexture() = default;
    virtual void Bind() = 0;
    virtual void Unbind() = 0;
};

} // namespace zyl::zyl_graphics
