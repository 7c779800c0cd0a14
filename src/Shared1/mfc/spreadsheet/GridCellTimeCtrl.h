#pragma once

#include "Shared1/mfc/spreadsheet/GridCellExtendedBase.h"
#include "platform/mfc/COleDateTime.h"

#include <optional>

namespace zyl {

// A cell holding a date, optionally with a time of day: its text is the
// value written in the cell's format (the user's regional form, or a fixed
// unambiguous one once the regional text fails to read back), and typed
// text is read back into the value. "^" stands for now.
class CGridCellTimeCtrl : public CGridCellExtendedBase {
  public:
    // The fixed formats a cell switches to.
    static constexpr const char *FIXED_PICKER_FORMAT = "dd-MMM-yyyy HH:mm:ss";
    static constexpr const char *FIXED_TEXT_FORMAT = "%d-%b-%Y %#H:%M:%S";

    void SetFormats(const std::string &pickerFormat, const std::string &textFormat);
    const std::string &GetPickerFormat() const { return m_pickerFormat; }
    const std::string &GetTextFormat() const { return m_textFormat; }
    void SetShowButton(bool show) { m_showButton = show; }
    void SetWithTime(bool withTime) { m_withTime = withTime; }

    // Empty text removes the value; text that reads as no date keeps the
    // value and beeps.
    void SetText(const std::string &text) override;
    std::string FormatValue(const COleDateTime &value);
    // Sets the value (and its text).
    void SetValue(const COleDateTime &value);
    const std::optional<COleDateTime> &GetValue() const { return m_value; }

    QSize GetCellExtent(QPainter *painter = nullptr) override;
    bool GetTextRect(QRect &rect) override;
    bool Draw(QPainter *painter, int row, int col, QRect rect, bool paintBackground) override;
    bool OnClickDown(QPoint point, int row, int col) override;
    void OnDblClick(QPoint point, int row, int col) override;
    bool Edit(int row, int col, QRect rect, QPoint point, int ctrlId, int key) override;
    void EndEdit() override;

  private:
    friend class CInPlaceTimeCtrl;

    bool m_showButton = true;
    std::optional<COleDateTime> m_value;
    bool m_withTime = false;
    std::string m_pickerFormat;
    std::string m_textFormat;
};

} // namespace zyl
