#include "shared/graphics/gl/grRasterState.h"

#include "Shared1/opengl/Device.h"
#include "Shared1/opengl/DisplayList.h"
#include "Shared1/opengl/GlProcessState.h"
#include "Shared1/opengl/primitives/AttributeSet.h"
#include "Shared1/opengl/primitives/FillPatterns.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grPen.h"

#include <GL/gl.h>

#include <algorithm>
#include <memory>

using zyl::opengl::GlState;
namespace dsp_att = zyl::opengl::dsp_att;

namespace {

bool RasterDeviceCanDraw() {
    const auto *device = grGetCurrentDevice();
    return device && device->HasContext();
}

int FillPatternOrNone(int pattern) {
    return pattern >= 0 && pattern < zyl::opengl::FILL_PATTERN_COUNT ? pattern : 0;
}

} // namespace

void grLineStylePattern(int style, unsigned short &pattern, int &factor) {
    factor = 1;
    if (style == 20) {
        pattern = 0x993C;
        factor = 3;
        return;
    }
    if (style < 0 || style > 19) {
        pattern = 0xF000;
        return;
    }
    switch (style % 7) {
    case 0:
        pattern = 0xFFFF;
        break;
    case 1:
        pattern = 0x0F0F;
        break;
    case 2:
        pattern = 0x3333;
        break;
    case 3:
        pattern = 0x18FF;
        factor = 3;
        break;
    case 4:
        pattern = 0x34FF;
        factor = 3;
        break;
    case 5:
        pattern = 0x0000;
        break;
    default:
        pattern = 0xF000;
        break;
    }
}

void grApplyLineStyle(int style, int width, dsp_att::AttributeSet *set, bool apply) {
    if (apply && !grGetCurrentDevice())
        return;
    width = std::max(width, 0);
    unsigned short pattern = 0;
    int factor = 1;
    grLineStylePattern(style, pattern, factor);
    if (set) {
        set->Add(
            std::make_shared<dsp_att::Line>(static_cast<float>(width), pattern, factor, 1e-6f));
        return;
    }
    if (!apply)
        return;
    grSetPrimitive(0);
    glLineWidth(static_cast<float>(dsp_att::GetLineWidthScale()) * static_cast<float>(width));
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(factor, pattern);
}

void grSetLineStyle(int style, int width) { grApplyLineStyle(style, width, nullptr, true); }

void grAddLineStyle(int style, int width, dsp_att::AttributeSet &set) {
    grApplyLineStyle(style, width, &set, true);
}

void grApplyPolygonPattern(int pattern, dsp_att::AttributeSet *set) {
    if (!RasterDeviceCanDraw())
        return;
    pattern = FillPatternOrNone(pattern);
    if (set) {
        set->Add(std::make_shared<dsp_att::Surface>(nullptr, pattern));
        return;
    }
    zyl::opengl::ApplyFillPatternStipple(pattern);
}

void grSetPolygonPattern(int pattern) { grApplyPolygonPattern(pattern, nullptr); }

void grApplyPolygonStipple(bool on, dsp_att::AttributeSet *set) {
    if (set) {
        set->Add(std::make_shared<dsp_att::Surface>(nullptr, 0));
        return;
    }
    if (on)
        glEnable(GL_POLYGON_STIPPLE);
    else
        glDisable(GL_POLYGON_STIPPLE);
}

void grSetPolygonStipple(bool on) { grApplyPolygonStipple(on, nullptr); }

void grAddColor(const zyl::Color4 &colour, dsp_att::AttributeSet &set) {
    zyl::Color4 withAlpha;
    grColorWithAlpha(withAlpha, colour);
    set.Add(std::make_shared<dsp_att::Color>(withAlpha));
}

void grAddColorRef(std::uint32_t colorRef, dsp_att::AttributeSet &set) {
    grAddColor(zyl::Color4::FromColorRef(colorRef), set);
}

int grSetLogicOp(int code) {
    grSetPrimitive(0);
    const int previous = grGetLogicOp();
    if (code != 0)
        glEnable(GL_COLOR_LOGIC_OP);
    switch (code) {
    case 1:
        glLogicOp(GL_XOR);
        break;
    case 2:
        glLogicOp(GL_OR);
        break;
    case 3:
        glLogicOp(GL_AND_REVERSE);
        break;
    default:
        glDisable(GL_COLOR_LOGIC_OP);
        glLogicOp(GL_COPY);
        break;
    }
    return previous;
}

int grGetLogicOp() {
    if (!glIsEnabled(GL_COLOR_LOGIC_OP))
        return 0;
    GLint mode = 0;
    glGetIntegerv(GL_LOGIC_OP_MODE, &mode);
    switch (mode) {
    case GL_XOR:
        return 1;
    case GL_OR:
        return 2;
    case GL_AND_REVERSE:
        return 3;
    default:
        return 0;
    }
}

void grSetPointSize(double size) {
    GlState().pointSize = size;
    grSetPrimitive(0);
    glPointSize(static_cast<float>(2 * size));
}

double grGetPointSize() { return GlState().pointSize; }

void grSetTransparency(bool on, double opacity) {
    grSetPrimitive(0);
    if (on) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        GlState().transparency = true;
        GlState().penAlpha = static_cast<std::uint8_t>(opacity * 255);
    } else {
        glDisable(GL_BLEND);
        GlState().transparency = false;
        GlState().penAlpha = 255;
    }
}

void grGetTransparency(std::uint8_t &transparency, bool &on) {
    transparency = static_cast<std::uint8_t>(255 - GlState().penAlpha);
    on = GlState().transparency;
}

bool grSetDepthWrite(bool off) {
    grSetPrimitive(0);
    GLboolean writing = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writing);
    if (const auto &list = GlState().openList) {
        if (off)
            list->SetNoDepthWrite(true);
    } else {
        glDepthMask(off ? GL_FALSE : GL_TRUE);
    }
    return writing == GL_FALSE;
}

void grPushPolygonOffset(bool up) {
    grSetPrimitive(0);
    glEnable(GL_POLYGON_OFFSET_FILL);
    float &offset = GlState().polygonOffset;
    offset += up ? 1.0f : -1.0f;
    if (offset < -0.01f)
        offset = 1.0f;
    if (!GlState().polygonOffsetSuspended)
        glPolygonOffset(offset, offset);
}

void grSetPolygonOffsetZero(bool zero) {
    const float offset = zero ? 0.0f : 1.0f;
    glPolygonOffset(offset, offset);
}
