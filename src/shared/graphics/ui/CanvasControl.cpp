#include "shared/graphics/ui/CanvasControl.h"

#include "Shared1/mfc/controls/CanvasHooks.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/opengl/GlDrawStateSaver.h"
#include "shared/graphics/gl/grColors.h"
#include "shared/graphics/gl/grRasterState.h"

#include <GL/gl.h>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>

namespace zyl::opengl {

namespace {

unsigned CanvasKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned flags = 0;
    flags |= buttons.testFlag(Qt::LeftButton) ? mfc::MK_LBUTTON : 0;
    flags |= buttons.testFlag(Qt::RightButton) ? mfc::MK_RBUTTON : 0;
    flags |= buttons.testFlag(Qt::MiddleButton) ? mfc::MK_MBUTTON : 0;
    flags |= modifiers.testFlag(Qt::ShiftModifier) ? mfc::MK_SHIFT : 0;
    flags |= modifiers.testFlag(Qt::ControlModifier) ? mfc::MK_CONTROL : 0;
    flags |= modifiers.testFlag(Qt::AltModifier) ? mfc::MK_ALT : 0;
    return flags;
}

// The first of the three messages (double click, down, up) of a button.
int FirstCanvasMessageOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return mfc::MSG_CANVAS_LEFT_DOUBLE;
    case Qt::MiddleButton:
        return mfc::MSG_CANVAS_MIDDLE_DOUBLE;
    case Qt::RightButton:
        return mfc::MSG_CANVAS_RIGHT_DOUBLE;
    default:
        return 0;
    }
}

// The Windows virtual-key code the holders compare with: letters, digits
// and the keys that have one of their own.
unsigned VirtualKeyOf(const QKeyEvent &event) {
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ||
        key == Qt::Key_Space)
        return static_cast<unsigned>(key);
    switch (key) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    default:
        return key >= Qt::Key_F1 && key <= Qt::Key_F24
                   ? static_cast<unsigned>(0x70 + (key - Qt::Key_F1))
                   : 0;
    }
}

std::uint32_t ButtonFaceColour(const QWidget &widget) {
    const QColor face = widget.palette().color(QPalette::Button);
    return static_cast<std::uint32_t>(face.red()) | static_cast<std::uint32_t>(face.green()) << 8 |
           static_cast<std::uint32_t>(face.blue()) << 16;
}

// One ring of the border, `inset` pixels in from the widget's edge, in the
// current framebuffer (rows from the bottom).
void FillEdgeRing(int inset, const QColor &topLeft, const QColor &bottomRight, int width,
                  int height) {
    const int span = width - 2 * inset, rise = height - 2 * inset;
    if (span <= 0 || rise <= 0)
        return;
    const auto fill = [](const QColor &colour, int x, int y, int w, int h) {
        glScissor(x, y, w, h);
        glClearColor(colour.redF(), colour.greenF(), colour.blueF(), 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    fill(bottomRight, inset, inset, span, 1);
    fill(bottomRight, width - 1 - inset, inset, 1, rise);
    fill(topLeft, inset, height - 1 - inset, span, 1);
    fill(topLeft, inset, inset + 1, 1, rise - 1);
}

} // namespace

Control::Control(QWidget *parent) : GlCanvasWidget(parent) {
    Device().SetBackgroundColor(ButtonFaceColour(*this));
}

std::uint32_t Control::SetBackgroundColor(std::uint32_t colour) {
    const std::uint32_t previous = Device().SetBackgroundColor(colour);
    update();
    return previous;
}

int Control::SetEdgeStyle(int style) {
    const int previous = m_edgeStyle;
    m_edgeStyle = style;
    update();
    return previous;
}

// Like a window's edge: the outer ring raised (light above and left, dark
// shadow below and right) or sunken (shadow above, highlight below), then
// the inner ring the same way one pixel in.
void Control::DrawEdge() const {
    if (m_edgeStyle == -1)
        return;
    const QPalette &colours = palette();
    const QColor light = colours.color(QPalette::Midlight),
                 highlight = colours.color(QPalette::Light), shadow = colours.color(QPalette::Mid),
                 darkShadow = colours.color(QPalette::Shadow);
    glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    const int w = Width(), h = Height();
    if (m_edgeStyle & 0x1)
        FillEdgeRing(0, light, darkShadow, w, h);
    else if (m_edgeStyle & 0x2)
        FillEdgeRing(0, shadow, highlight, w, h);
    if (m_edgeStyle & 0x4)
        FillEdgeRing(1, highlight, shadow, w, h);
    else if (m_edgeStyle & 0x8)
        FillEdgeRing(1, darkShadow, light, w, h);
    glPopAttrib();
}

QCursor Control::SetControlCursor(const QCursor &cursor) {
    const QCursor previous = this->cursor();
    setCursor(cursor);
    return previous;
}

void Control::MakeCanvasCurrent() {
    Device().MakeCurrent();
    View().MakeCurrent();
}

// The frame presented inside the paint cycle is shown by that same paint.
void Control::RequestPresent() {
    if (!m_painting)
        GlCanvasWidget::RequestPresent();
}

void Control::BeginDraw() {
    Device().MakeCurrent();
    Device().ClearBackground();
    View().MakeCurrent();
}

void Control::EndDraw() {
    if (!isEnabled()) {
        GlDrawStateSaver saver;
        saver.Set(2, 1, true);
        grSetTransparency(true, 0.75);
        grSetColorIndex(Device().GetBackgroundColor());
        int left = 0, top = 0, right = 0, bottom = 0;
        Device().GetViewport(left, top, right, bottom);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glRecti(left, top, right, bottom);
        grSetTransparency(false, 1.0);
        saver.Restore();
    }
    Device().FinishFrame();
}

void Control::paintGL() {
    zyl::opengl::Device *previousDevice = grGetCurrentDevice();
    zyl::opengl::View *previousView = vwHasCurrentView() ? vwGetCurrentView() : nullptr;
    m_painting = true;
    if (Device().HasContext()) {
        BeginDraw();
        Draw();
        EndDraw();
    } else {
        Draw();
    }
    m_painting = false;
    makeCurrent();
    GlCanvasWidget::paintGL();
    DrawEdge();
    if (previousDevice && previousDevice != &Device())
        previousDevice->MakeCurrent();
    if (previousView && previousView != &View())
        previousView->MakeCurrent();
}

CanvasControl::CanvasControl(QWidget *parent) : Control(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

CanvasHooks *CanvasControl::Holder() const {
    for (QWidget *widget = parentWidget(); widget; widget = widget->parentWidget())
        if (auto *hooks = dynamic_cast<CanvasHooks *>(widget))
            return hooks;
    return nullptr;
}

void CanvasControl::Draw() {
    if (CanvasHooks *holder = Holder())
        holder->OnCanvasDraw(mfc::GetDlgCtrlID(this), Width(), Height());
}

void CanvasControl::ForwardMouse(QMouseEvent *event, int message) {
    CanvasHooks *holder = Holder();
    if (!holder || message == 0)
        return;
    MakeCanvasCurrent();
    const QPoint point = event->position().toPoint();
    holder->OnCanvasMouseMessage(message, mfc::GetDlgCtrlID(this),
                                 CanvasKeyFlags(event->buttons(), event->modifiers()), point);
}

void CanvasControl::mousePressEvent(QMouseEvent *event) {
    setFocus(Qt::MouseFocusReason);
    const int first = FirstCanvasMessageOf(event->button());
    ForwardMouse(event, first == 0 ? 0 : first + 1);
}

void CanvasControl::mouseReleaseEvent(QMouseEvent *event) {
    const int first = FirstCanvasMessageOf(event->button());
    ForwardMouse(event, first == 0 ? 0 : first + 2);
}

void CanvasControl::mouseDoubleClickEvent(QMouseEvent *event) {
    ForwardMouse(event, FirstCanvasMessageOf(event->button()));
}

void CanvasControl::mouseMoveEvent(QMouseEvent *event) {
    if (Holder())
        Q_EMIT Command(kMouseMoveNotification, mfc::GetDlgCtrlID(this));
    ForwardMouse(event, mfc::MSG_CANVAS_MOUSE_MOVE);
}

void CanvasControl::keyPressEvent(QKeyEvent *event) {
    CanvasHooks *holder = Holder();
    if (!holder)
        return;
    MakeCanvasCurrent();
    const int id = mfc::GetDlgCtrlID(this);
    const auto repeat = static_cast<unsigned>(std::max(1, event->count()));
    holder->OnCanvasKeyMessage(mfc::MSG_CANVAS_KEY_DOWN, id, VirtualKeyOf(*event), repeat, 0);
    if (!event->text().isEmpty())
        holder->OnCanvasKeyMessage(mfc::MSG_CANVAS_CHAR, id, event->text().at(0).unicode(), repeat,
                                   0);
}

void CanvasControl::keyReleaseEvent(QKeyEvent *event) {
    CanvasHooks *holder = Holder();
    if (!holder)
        return;
    MakeCanvasCurrent();
    holder->OnCanvasKeyMessage(mfc::MSG_CANVAS_KEY_UP, mfc::GetDlgCtrlID(this),
                               VirtualKeyOf(*event), 1, 0);
}

} // namespace zyl::opengl
