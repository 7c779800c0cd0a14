#pragma once

#include "source/display/ui/CDlgLegend.h"

namespace zyl {

class EFilmLoopClock;

// The options of the film loop clock: its place and font, whether the time
// is shown, and the progress indicator's kind, size and colour, with a
// preview that animates the choices as they are made.
class CDlgFilmLoopClock : public CDlgLegend {
    Q_OBJECT
  public:
    static constexpr int kColorButtonId = 6;
    static constexpr int kBarSizeId = 17663;
    static constexpr int kShowBarId = 17710;
    static constexpr int kBarTypeId = 17711;
    static constexpr int kBarTypeLabelId = 17712;
    static constexpr int kBarSizeLabelId = 17713;
    static constexpr int kPreviewId = 17938;
    // How far the preview's hand and bars move at each tick.
    static constexpr double kPreviewStep = 1.0 / 150;

    explicit CDlgFilmLoopClock(std::shared_ptr<EFilmLoopClock> clock, QWidget *parent = nullptr);

    double GetPreviewPhase() const { return m_phase; }
    bool IsPreviewRunning() const { return m_timerId != 0; }

  protected:
    bool OnInitDialog() override;
    void OnDisplayLegend() override;
    void DoDataExchange(CDataExchange *pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnCanvasDraw(int controlId, int width, int height) override;
    void timerEvent(QTimerEvent *event) override;

  private:
    void UpdateProgressControls();
    void StopPreview();
    void DrawPreview();

    std::shared_ptr<EFilmLoopClock> m_clock;
    int m_timerId = 0;
    double m_phase = 0;
};

} // namespace zyl

// Makes the clock's options run this dialog.
void flmInstallFilmLoopClockDialog();
