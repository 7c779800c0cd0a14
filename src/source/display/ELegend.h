#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/fonts/Font.h"

#include <string>

// A box drawn over the scene in screen pixels: it knows where it sits, its
// title, font and font colour, and keeps them in its settings section.
class ELegend {
  public:
    // Places: the four corners, a screen position in percent, a world position.
    enum Location {
        TopLeft = 0,
        BottomLeft = 1,
        TopRight = 2,
        BottomRight = 3,
        Screen = 4,
        World = 5
    };

    explicit ELegend(std::string section);
    virtual ~ELegend() = default;
    ELegend(const ELegend &) = default;
    ELegend &operator=(const ELegend &) = default;

    virtual void Draw() = 0;
    virtual void EditOptions() = 0;
    // Writes the legend's keys to its section of the settings store, or reads
    // them (a missing section or key, or one not converting, leaves the field).
    void Serialize(bool write);

    const std::string &GetSection() const { return m_section; }
    // Takes the source's title, location, font, positions and font colour.
    virtual void CopySettings(const ELegend &source);

    bool visible = false;
    int location = TopLeft;
    zyl::Font font;
    double xLoc = 0;
    double yLoc = 0;
    double zLoc = 0;
    std::string title = "Materials Legend";
    zyl::Color4 fontcolor{0, 0, 0, 0};

  protected:
    // The keys of the kind, after those of the kinds it derives from.
    virtual void ExchangeKeys(bool write);

  private:
    std::string m_section;
};

// A legend with a bar or rows: the bar's height (or the row spacing) and width.
class EGeneralLegend : public ELegend {
  public:
    explicit EGeneralLegend(std::string section) : ELegend(std::move(section)) {}
    void EditOptions() override {}

    // Also the two sizes when the source is a general legend.
    void CopySettings(const ELegend &source) override;

    int itemspacing = 20;
    int width = 20;

  protected:
    void ExchangeKeys(bool write) override;
};
