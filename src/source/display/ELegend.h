#pragma once

#include "Shared1/fonts/Color4.h"
#include "Shared1/fonts/Font.h"

#include <string>
#include <utility>

// A box drawn over the scene in screen pixels: it knows where it sits, its
// title, font and font colour, and keeps them in its settings section.
class ELegend {
  public:
    explicit ELegend(std::string section) : m_section(std::move(section)) {}
    virtual ~ELegend() = default;

    virtual void Draw() = 0;
    virtual void EditOptions() = 0;
    // Writes or reads the keys in the legend's section.
    virtual void Serialize(bool write);

    const std::string &GetSection() const { return m_section; }

    bool visible = false;
    // 0 top left, 1 bottom left, 2 top right, 3 bottom right corner, 4 screen
    // location (percent of the window), 5 world location.
    int location = 0;
    zyl::Font font;
    double xLoc = 0;
    double yLoc = 0;
    double zLoc = 0;
    std::string title = "Materials Legend";
    zyl::Color4 fontcolor;

  private:
    std::string m_section;
};
