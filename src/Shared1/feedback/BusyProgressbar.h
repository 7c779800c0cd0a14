#pragma once

#include "Shared1/feedback/BusyAction.h"

#include <memory>

namespace zyl::feedback {

class ProgressControl;

// Busy feedback on a progress control: the control runs from 0 to 100 and
// the status prompt shows the message with the percentage. A caller makes
// one from its control, registers it on a busy signal and updates it; the
// actions the busy signal begins for each scope have no control and only
// clear the prompt when the scope ends.
class BusyProgressbar : public BusyAction {
  public:
    BusyProgressbar();
    // Shows the control (when there is one) at 0 and the prompt at 0 %.
    explicit BusyProgressbar(std::shared_ptr<ProgressControl> control);

    BeginRoutine BeginFunction() const override;
    // Moves to the fraction done (0 to 1) once it has advanced by a step
    // (0.01) since the last shown fraction; percentages are truncated.
    void Update(double fraction);
    // Hides the control and clears the prompt.
    void End() override;

  private:
    static void Begin(BusyActionList list);
    void ShowStatus(int percent) const;

    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

} // namespace zyl::feedback
