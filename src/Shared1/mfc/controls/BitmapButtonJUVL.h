#pragma once

#include <QImage>
#include <QPushButton>

namespace zyl {

namespace mfc {

// Where an owner-drawn button copies its image: the target's top left, the
// source's top left, the copied size and the focus rectangle, in item
// coordinates.
struct ButtonImagePlacement {
    QPoint target;
    QPoint source;
    QSize copy;
    QRect focus;
};

// Places an image of the given size inside an item rectangle starting at
// (0, 0): centred unless the alignment says left/right or top/bottom; an image
// larger than the inside is clipped (equally on both sides when centred).
ButtonImagePlacement PlaceButtonImage(QSize item, QSize image, Qt::Alignment alignment,
                                      bool pressed);

// Overlays a checkerboard of the face colour: every even column, shifted by
// one on odd rows.
void DitherImage(QImage &image, QColor face);

} // namespace mfc

// An owner-drawn button showing bitmap resources for its normal, pressed and
// disabled states; reports the mouse over it to its dialog.
class CBitmapButtonJUVL : public QPushButton {
    Q_OBJECT
  public:
    explicit CBitmapButtonJUVL(const QString &text = {}, QWidget *parent = nullptr);

    // Each id of 0 or more replaces the stored one; a negative id keeps it.
    void SetBitmaps(int normalId, int pressedId, int disabledId);
    int NormalBitmap() const { return m_normal; }
    int PressedBitmap() const { return m_pressed; }
    int DisabledBitmap() const { return m_disabled; }
    // Alignment of the image inside the button; centred by default.
    void SetImageAlignment(Qt::Alignment alignment);

    // The image the button shows in a state, with the dither applied when
    // disabled without an image of its own; null when none can be loaded.
    QImage ImageForState(bool pressed, bool disabled) const;

  protected:
    virtual void DrawItem(QPainter &painter);
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    int m_normal = 0;
    int m_pressed = 0;
    int m_disabled = 0;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

} // namespace zyl
