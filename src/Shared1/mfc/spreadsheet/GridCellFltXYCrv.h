#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"

#include <string>
#include <vector>

namespace zyl {

// A cell holding either a constant number (choice 0, shown in black) or one
// of named alternatives (a curve id for choice 1, a dataset or curve name
// for choices 2 and 3, shown by the alternative's name in blue). Numbers are
// typed; the lower half of the button strip drops down the alternatives and
// the upper half, "...", asks the parent to pick the curve or dataset.
class CGridCellFltXYCrv : public CGridCellExtendedBase {
  public:
    static constexpr GridColour CONSTANT_COLOUR = 0;
    static constexpr GridColour CHOICE_COLOUR = 0xFF0000;

    CGridCellFltXYCrv();

    void SetChoices(const std::vector<std::string> &choices) { m_choices = choices; }
    const std::vector<std::string> &GetChoices() const { return m_choices; }
    void SetIntegerMode(bool integerMode) { m_integerMode = integerMode; }
    bool IsIntegerMode() const { return m_integerMode; }

    virtual int GetChoice() const { return m_choice; }
    // Makes the choice current and shows its stored value; an index outside
    // the list is ignored.
    virtual void SelectChoice(int index);
    // The index selected; -1, changing nothing, when no choice has the name.
    virtual int SelectChoiceByName(const std::string &name);

    // The address of the current choice's value: an int or a double for
    // choice 0, the curve id (int) for 1, the name (std::string) for 2 and 3.
    void SetData(std::intptr_t value) override;
    std::intptr_t GetData() const override { return GetData(false); }
    // Choices above 1 answer a shared 0 with the flag, else null.
    std::intptr_t GetData(bool defaultFlag) const;
    // Typed numbers make the cell a constant; a choice's name shows the
    // choice (and selects it when the choice list was opened); other text
    // is dropped.
    void SetText(const std::string &text) override;
    void Assign(const CGridCellBase &other) override;

    bool Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) override;
    QSize GetCellExtent(QPainter *painter = nullptr) override;
    bool GetTextRect(QRect &rect) override;
    bool OnClickDown(QPoint point, int row, int col) override;
    bool Edit(int row, int col, QRect rect, QPoint point, int ctrlId, int key) override;
    // The lower half of the button strip of a cell drawn in the rectangle.
    static QRect GetChoiceArrowRect(QRect cellRect);

  private:
    int FindChoice(const std::string &name) const;
    // The cell's text and colour for what the current choice holds.
    void ShowChoice(const std::string &text, GridColour colour);

    int m_curveId = -1;
    int m_intValue = 0;
    double m_realValue = 0.0;
    std::string m_curveName;
    std::vector<std::string> m_choices{"<constant>", "<transient>", "<dataset>"};
    int m_choice = 0;
    bool m_choicePending = false;
    bool m_integerMode = false;
};

} // namespace zyl
