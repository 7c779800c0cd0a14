#pragma once

#include "source/display/ELegend.h"

// The colour bar of one contour options record. Its title "Bad Programmer"
// means none was set: the record's name stands in.
class EContourLegend : public EGeneralLegend {
  public:
    EContourLegend();
    // The colour bar comes with the legend drawing code; until then nothing
    // is drawn.
    void Draw() override {}

    // Legend numbers in scientific notation.
    bool sciNotes = false;
    bool equalHeights = false;

  protected:
    void ExchangeKeys(bool write) override;
};
