#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace zyl {

// A button that only shows a bitmap, placed inside it by its alignment
// bits, and a greyed copy of it while the button is disabled.
class CBitmapFrame : public QAbstractButton {
    Q_OBJECT
  public:
    static constexpr int BS_LEFT = 0x100;
    static constexpr int BS_RIGHT = 0x200;
    static constexpr int BS_CENTER = 0x300;
    static constexpr int BS_TOP = 0x400;
    static constexpr int BS_BOTTOM = 0x800;
    static constexpr int BS_VCENTER = 0xC00;

    explicit CBitmapFrame(QWidget *parent = nullptr);

    // Each answers the previous bits and repaints.
    virtual int SetHorizontalAlignment(int styleBits);
    virtual int SetVerticalAlignment(int styleBits);
    // The transparent colour is 0x00BBGGRR.
    virtual void SetBitmap(const QImage &bitmap, unsigned transparentColour);

    // What a paint draws: the piece of the image (cut to the button) and
    // where, and which image: 0 the bitmap, 1 its greyed copy. An empty
    // rectangle when there is nothing to draw.
    QRect DrawnRect() const;
    int DrawnImage() const { return isEnabled() ? 0 : 1; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    int ReplaceStyleBits(int mask, int bits);

    QPixmap m_images[2];
    int m_style = 0;
};

} // namespace zyl
