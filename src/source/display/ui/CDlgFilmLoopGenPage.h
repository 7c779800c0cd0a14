#pragma once

#include "Shared1/mfc/controls/PropertyPageJUVL.h"

class QRadioButton;
namespace zyl {
class CBitmapButtonJUVL;
class CComboBoxJUVL;
class CStaticJUVL;
class CToggleBoxJUVL;
} // namespace zyl

// The film loop wizard's first page: a new film or an existing one to play,
// where the AVI and the KMZ go, and the kind of film.
class CDlgFilmLoopGenPage : public zyl::CPropertyPageJUVL {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 297;
    static constexpr int kCreateNewId = 7;
    static constexpr int kOpenExistingId = 17632;
    static constexpr int kAviBrowseId = 17483;
    static constexpr int kAviFileNameId = 1427;
    static constexpr int kExportKmzId = 2608;
    static constexpr int kKmzBrowseId = 17484;
    static constexpr int kKmzFileNameId = 2609;
    static constexpr int kScalarVectorId = 17541;
    static constexpr int kMultipleViewsId = 17668;
    static constexpr int kPlotWindowId = 17831;
    static constexpr int kPlotWindowListId = 1015;
    static constexpr int kDescriptionId = 17547;

    // Names the new film and starts its KMZ document.
    explicit CDlgFilmLoopGenPage(QWidget *parent = nullptr);

    bool OnSetActive() override;
    void OnCancel() override;
    int OnWizardNext() override;

  protected:
    bool OnInitDialog() override;

  private:
    void ApplyKmzRule();
    void OnScalarVectorChosen();
    void OnMultipleViewsChosen();
    void OnOpenExistingChosen();
    void OnCreateNewChosen();
    void OnBrowseAvi();
    void OnBrowseKmz();
    void ShowAviFileName();

    QRadioButton *m_createNew;
    QRadioButton *m_openExisting;
    zyl::CBitmapButtonJUVL *m_aviBrowse;
    zyl::CStaticJUVL *m_aviFileName;
    zyl::CToggleBoxJUVL *m_exportKmz;
    zyl::CBitmapButtonJUVL *m_kmzBrowse;
    zyl::CStaticJUVL *m_kmzFileName;
    QRadioButton *m_kinds[3];
    zyl::CComboBoxJUVL *m_plotWindows;
    zyl::CStaticJUVL *m_description;
    // The film kind at start-up, which Cancel restores.
    int m_startKind = 0;
};
