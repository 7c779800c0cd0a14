#pragma once

#include "Shared1/mfc/controls/BitmapButtonJUVL.h"
#include "Shared1/mfc/controls/BitmapButtonJUVLEX.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"

#include <QPointer>

namespace zyl {

namespace mfc {

// What receives the clicks of reflect buttons (MSG_BUTTON_REFLECT): their
// owner, else their parent.
class ButtonReflectSink {
  public:
    virtual ~ButtonReflectSink() = default;
    virtual void OnButtonReflect(int controlId, QWidget *button) = 0;
};

// A button that hands its clicks to its owner window.
template <class Button> class ReflectClicks : public Button {
  public:
    explicit ReflectClicks(const QString &text = {}, QWidget *parent = nullptr)
        : Button(text, parent) {
        QObject::connect(this, &QAbstractButton::clicked, this, [this] { Reflect(); });
    }
    void SetOwner(QWidget *owner) { m_owner = owner; }
    QWidget *GetOwner() const { return m_owner; }

  private:
    void Reflect() {
        QWidget *receiver = m_owner ? m_owner.data() : this->parentWidget();
        if (auto *sink = dynamic_cast<ButtonReflectSink *>(receiver))
            sink->OnButtonReflect(GetDlgCtrlID(this), this);
    }

    QPointer<QWidget> m_owner;
};

} // namespace mfc

// Push and image buttons whose clicks go to their owner.
class CButtonJUVLReflect : public mfc::ReflectClicks<CButtonJUVL> {
  public:
    using ReflectClicks::ReflectClicks;
};

class CBitmapButtonJUVLReflect : public mfc::ReflectClicks<CBitmapButtonJUVL> {
  public:
    using ReflectClicks::ReflectClicks;
};

class CBitmapButtonJUVLReflectEX : public mfc::ReflectClicks<CBitmapButtonJUVLEX> {
  public:
    using ReflectClicks::ReflectClicks;
};

} // namespace zyl
