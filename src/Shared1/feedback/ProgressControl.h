#pragma once

namespace zyl::feedback {

// The application's progress control in its status bar.
class ProgressControl {
  public:
    virtual ~ProgressControl() = default;
    virtual void SetRange(int low, int high) = 0;
    virtual void SetPosition(int position) = 0;
    // Shows the control without activating it, or hides it; true when it was
    // visible before.
    virtual bool Show(bool show) = 0;
};

} // namespace zyl::feedback
