#include "shared/graphics/ui/BmpControl.h"

#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/opengl/AddOns.h"
#include "Shared1/opengl/GlBits.h"
#include "Shared1/opengl/ui/BmpToGlBits.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace zyl::opengl {

BmpControl::BmpControl(QWidget *parent) : Control(parent), m_bits(std::make_unique<GlBits>()) {}

BmpControl::~BmpControl() = default;

int BmpControl::SetBitmap(int bitmapId, bool stretch, int posX, int posY) {
    const int previous = m_bitmapId;
    if (bitmapId != m_bitmapId) {
        m_loaded = false;
        m_bitmapId = bitmapId;
    }
    m_stretch = stretch;
    m_posX = posX;
    m_posY = posY;
    LoadBitmap();
    update();
    return previous;
}

void BmpControl::LoadBitmap() {
    if (m_loaded)
        return;
    const QImage image = zyl::mfc::LoadBitmapResource(m_bitmapId);
    m_loaded = BmpToGlBits(false, true, false).Convert(image, *m_bits);
    if (m_loaded)
        m_bits->GetSize(m_width, m_height);
}

void BmpControl::Draw() {
    if (!m_loaded)
        return;
    const int clientWidth = width();
    const int clientHeight = height();
    int x = 0, y = 0;
    float zoomX = 1, zoomY = 1;
    if (m_stretch) {
        zoomX = static_cast<float>(clientWidth) / static_cast<float>(m_width);
        zoomY = static_cast<float>(clientHeight) / static_cast<float>(m_height);
    } else {
        x = m_posX < 0 ? (clientWidth - m_width) / 2 : m_posX;
        y = m_posY < 0 ? (clientHeight - m_height) / 2 : m_posY;
    }
    if (!AddOns::Get().WindowPos2i(x, y))
        return;
    const GLenum type =
        m_bits->GetBitCount() == 32 ? GL_UNSIGNED_BYTE : GL_UNSIGNED_SHORT_4_4_4_4_REV;
    glPixelZoom(zoomX, zoomY);
    glDrawPixels(m_width, m_height, GL_BGRA, type, m_bits->Pixels());
    // Later drawing of the context must not inherit the zoom.
    glPixelZoom(1, 1);
}

} // namespace zyl::opengl
