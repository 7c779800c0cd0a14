#pragma once

#include "source/display/ELegend.h"

#include <functional>
#include <string>

// The colour bar of one contour options record. Its title "Bad Programmer"
// means none was set: the record's name stands in.
class EContourLegend : public EGeneralLegend {
  public:
    EContourLegend();
    // The bar of the current record, titled with its name by default.
    void Draw() override;
    // The bar of the current record; `title` stands in for an unset title.
    virtual void DrawWithTitle(const std::string &title);

    // Legend numbers in scientific notation.
    bool sciNotes = false;
    bool equalHeights = false;

  protected:
    void ExchangeKeys(bool write) override;
};

// The drawing of the bar; the drawing layer installs it when it loads.
std::function<void(EContourLegend &, const std::string &)> &EContourLegendDrawHook();
