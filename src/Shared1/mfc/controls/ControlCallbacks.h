#pragma once

#include <QImage>
#include <memory>

namespace zyl::mfc {

// The replaceable object the control library asks for what the program
// decides: the image of a button attached without one.
class Callbacks {
  public:
    virtual ~Callbacks() = default;
    // Fills the image of a button that was given none.
    virtual void DrawButtonBitmap(QImage &bitmap, unsigned value) = 0;
    // The value handed to DrawButtonBitmap.
    virtual unsigned ButtonBitmapValue() = 0;
};

// The one callbacks object of the control library; empty until installed.
std::shared_ptr<Callbacks> GetCallbacks();
// Replaces it (an empty pointer removes it); the previous object is released.
void SetCallbacks(std::shared_ptr<Callbacks> callbacks);

} // namespace zyl::mfc

namespace zyl::mfc_ns {

// This program's callbacks: buttons without an image stay empty.
class RKWCallbacks : public mfc::Callbacks {
  public:
    void DrawButtonBitmap(QImage &bitmap, unsigned value) override;
    unsigned ButtonBitmapValue() override;
};

// Installs an RKWCallbacks unless a callbacks object is installed already.
void InstallRKWCallbacks();

} // namespace zyl::mfc_ns
