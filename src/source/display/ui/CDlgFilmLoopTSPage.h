#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"
#include "Shared1/mfc/grid/GridTypes.h"
#include "source/display/flmFilmLoopWizard.h"

namespace zyl {
class CComboBoxJUVL;
class CEditJUVLInt;
class CSpreadSheetJUVL;
class CStaticJUVL;
class CToggleBoxJUVL;
} // namespace zyl

// The film loop wizard's page of a time film: the datasets written to the
// AVI and the KMZ, the vectors, the scatter dataset of the KMZ, and the time
// range with its number of frames.
class CDlgFilmLoopTSPage : public zyl::CPropertyPageJUVL, public zyl::CGridNotifyTarget {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 298;
    static constexpr int kDatasetSheetId = 2656;
    static constexpr int kVectorId = 17489;
    static constexpr int kVectorNameId = 17503;
    static constexpr int kScatterKmzId = 17490;
    static constexpr int kScatterDatasetId = 2657;
    static constexpr int kStartDateId = 2658;
    static constexpr int kStartTimeId = 2659;
    static constexpr int kEndDateId = 2660;
    static constexpr int kEndTimeId = 2661;
    static constexpr int kFrameCountId = 17563;
    static constexpr int kStepSizeId = 17556;
    static constexpr int kMemoryId = 17580;
    static constexpr int kScaleFactorId = 17564;

    explicit CDlgFilmLoopTSPage(QWidget *parent = nullptr);

    bool OnSetActive() override;
    int OnWizardNext() override;
    long OnGridNotify(int ctrlId, int code, int row, int col, zyl::CGridItem *item) override;

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange *pDX) override;

  private:
    void RebuildDatasetSheet();
    void RefreshDatasetCells();
    void TakeKmzAnswers();
    void RefreshScatterControls();
    void OnPickerChanged();
    void FillPickers();
    void UpdateEstimate();

    zyl::CSpreadSheetJUVL *m_datasets;
    zyl::CToggleBoxJUVL *m_vector;
    zyl::CStaticJUVL *m_vectorName;
    zyl::CToggleBoxJUVL *m_scatterKmz;
    zyl::CComboBoxJUVL *m_scatterDataset;
    zyl::CComboBoxJUVL *m_pickers[4];
    zyl::CEditJUVLInt *m_frameCount;
    zyl::CStaticJUVL *m_stepSize;
    zyl::CStaticJUVL *m_memory;
    zyl::CEditJUVLInt *m_scaleFactor;
    // Negative until the start-up, which keeps the estimate away.
    flmAnimationSpan m_span;
    int m_dataPoints = 0;
};
