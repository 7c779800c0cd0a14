#pragma once

#include "Shared1/mfc/grid/GridCellBase.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

namespace zyl {

// The plain text cell. It keeps text, state, data and image; the rarely set
// attributes live in a block made on first use, so a sheet of a million
// rows stays small.
class CGridCell : public CGridCellBase {
  public:
    CGridCell() = default;
    ~CGridCell() override;

    void SetText(const std::string &text) override { m_text = text; }
    void SetImage(int image) override { m_image = image; }
    void SetData(std::intptr_t data) override { m_data = data; }
    void SetFormat(unsigned format) override;
    void SetTextClr(GridColour colour) override;
    void SetBackClr(GridColour colour) override;
    // Null goes back to the default cell's font.
    void SetFont(const QFont *font) override;
    void SetMargin(unsigned margin) override;
    void SetBackPattern(int pattern) override;
    void SetGrid(CGridCtrl *grid) override { m_grid = grid; }

    std::string GetText() const override { return m_text; }
    std::string GetTextString() const override { return m_text; }
    int GetImage() const override { return m_image; }
    std::intptr_t GetData() const override { return m_data; }
    unsigned GetFormat() const override;
    GridColour GetTextClr() const override;
    GridColour GetBackClr() const override;
    QFont GetFont() const override;
    CGridCtrl *GetGrid() const override { return m_grid; }
    QWidget *GetEditWnd() const override;
    unsigned GetMargin() const override;
    int GetBackPattern() const override;
    bool IsDefaultFont() const override;
    bool IsEditing() const override;

    void Reset() override;
    // Opens an in-place text editor over rect, or passes the key to the
    // one already open.
    bool Edit(int row, int col, QRect rect, QPoint point, int ctrlId, int key) override;
    void EndEdit() override;
    void OnEndEdit() override;
    bool ShadeWhenLocked() const override { return true; }

    // The characters that split a pasted line into fields.
    virtual void SetPasteDelimiters(const std::string &delimiters);
    virtual std::string GetPasteDelimiters() const;

  protected:
    // An editor made by a derived cell becomes the cell's edit window.
    void SetEditing(bool editing, QWidget *editor);
    // The format, margin and font a cell's own default falls back to.
    unsigned OwnFormat() const;
    unsigned OwnMargin() const;

  private:
    struct Attributes {
        std::string pasteDelimiters = "\t";
        unsigned format = GRID_FORMAT_DEFAULT;
        GridColour textColour = GRID_CLR_DEFAULT;
        GridColour backColour = GRID_CLR_DEFAULT;
        std::optional<QFont> font;
        unsigned margin = GRID_FORMAT_DEFAULT;
        int backPattern = -1;
        bool editing = false;
        // Editors delete themselves when the edit ends.
        QPointer<QWidget> editor;
    };
    Attributes &Attrs();

    std::string m_text;
    std::intptr_t m_data = 0;
    int m_image = -1;
    CGridCtrl *m_grid = nullptr;
    std::unique_ptr<Attributes> m_attributes;
};

} // namespace zyl
