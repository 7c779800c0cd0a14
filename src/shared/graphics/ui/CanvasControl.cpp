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

} // namespace

Control::Control(QWidget *parent) : GlCanvasWidget(parent) {
    Device().SetBackgroundColor(ButtonFaceColour(*this));
}

std::uint32_t Control::SetBackgroundColor(std::uint32_t colour) {
    const std::uint32_t previous = Device().SetBackgroundColor(colour);
    update();
    return previous;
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
