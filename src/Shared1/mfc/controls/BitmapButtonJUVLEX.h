#pragma once

#include <QPixmap>
#include <QPushButton>

namespace zyl {

namespace mfc {

// Where an image-list button draws its image: clipped to the inside of the
// item (two borders in on each side), centred unless aligned otherwise,
// moved by one border when pressed.
QRect PlaceButtonImageEX(QSize item, QSize image, Qt::Alignment alignment, bool pressed);

// The image and its greyed, lightened copy for a disabled button, both with
// the pixels of the mask colour transparent.
void MakeNormalAndGreyedImages(const QImage &bitmap, QColor maskColour, QPixmap (&images)[2]);

} // namespace mfc

// An owner-drawn button showing one image, and a greyed copy of it when
// disabled; pixels of the mask colour are transparent. Reports the mouse
// over it to its dialog.
class CBitmapButtonJUVLEX : public QPushButton {
    Q_OBJECT
  public:
    explicit CBitmapButtonJUVLEX(const QString &text = {}, QWidget *parent = nullptr);

    // Takes the image and makes its greyed copy.
    void SetImage(const QImage &bitmap, QColor maskColour);
    // Image 0 the normal one, 1 the greyed one; null before SetImage.
    const QPixmap &Image(int index) const { return m_images[index == 0 ? 0 : 1]; }
    // Alignment of the image inside the button; centred by default.
    void SetImageAlignment(Qt::Alignment alignment);

  protected:
    virtual void DrawItem(QPainter &painter);
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    QPixmap m_images[2];
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

} // namespace zyl
