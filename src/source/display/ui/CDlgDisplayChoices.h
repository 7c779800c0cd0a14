#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"
#include "source/display/dpDisplayChoiceList.h"

namespace zyl {
class CColorButton;
class CColorButtonPattern;
class CListBoxJUVL;
class CToggleBoxJUVL;
} // namespace zyl

// The small dialogs that set the colours of soil types, land uses and
// drainage basins: a list of the items, a colour (or pattern) button and,
// for soils and land uses, a display switch for the selected item. They
// edit a copy; only OK writes it back.
class CDlgDisplayChoices : public zyl::CDialogJUVL {
    Q_OBJECT
  public:
    zyl::CListBoxJUVL *List() const { return m_list; }
    zyl::CColorButton *ColourButton() const { return m_button; }
    // Null in the basin dialog.
    zyl::CToggleBoxJUVL *DisplaySwitch() const { return m_display; }
    const dpDisplayChoiceList &Choices() const { return m_choices; }

  protected:
    struct Layout {
        int templateId;
        const char *title;
        int listId;
        int buttonId;
        // The pattern button's caption "Pattern", else "Color".
        bool withPattern;
        // No switch when null.
        const char *displayCaption;
    };
    CDlgDisplayChoices(const Layout &layout, dpDisplayChoiceList choices, QWidget *parent);

    bool OnInitDialog() override;
    // The list's selection takes the controls, then the program's values.
    void StoreSelection();

    dpDisplayChoiceList m_choices;

  private:
    void OnSelectionChanged(int index);
    // The button (and switch) show the current entry.
    void ShowCurrent();

    bool m_withPattern;
    zyl::CListBoxJUVL *m_list;
    zyl::CColorButton *m_button;
    zyl::CToggleBoxJUVL *m_display = nullptr;
};

class CDlgSoilTypeDispOpts : public CDlgDisplayChoices {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 3369;
    static constexpr int kListId = 20;
    static constexpr int kPatternId = 1271;
    static constexpr int kDisplayId = 50;
    // Refreshes the soil types in use; says so when there is none.
    explicit CDlgSoilTypeDispOpts(QWidget *parent = nullptr);

  protected:
    void OnOK() override;
};

class CDlgLandUseDispOpts : public CDlgDisplayChoices {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 3368;
    static constexpr int kListId = 20;
    static constexpr int kColourId = 1269;
    static constexpr int kDisplayId = 50;
    // Refreshes the land uses in use; says so when there is none.
    explicit CDlgLandUseDispOpts(QWidget *parent = nullptr);

  protected:
    void OnOK() override;
};

namespace dispopt {

class CDlgDrainageBasinDisplayOptions : public CDlgDisplayChoices {
    Q_OBJECT
  public:
    static constexpr int kTemplateId = 22076;
    static constexpr int kListId = 2755;
    static constexpr int kPatternId = 2756;
    explicit CDlgDrainageBasinDisplayOptions(QWidget *parent = nullptr);

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

} // namespace dispopt

// Run a dialog without a parent; true when it ended with OK.
bool dpRunSoilTypeDispOpts();
bool dpRunLandUseDispOpts();

// Makes the two dialogs the ones the option pages' buttons run.
void dpInstallSoilLandUseDispOpts();
