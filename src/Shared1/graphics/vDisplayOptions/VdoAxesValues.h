#pragma once
// The options of the coordinate axes around the scene, with their text form
// ("0=enable 0=flyMode ... 'X-axis'=title ..."). Plain values: copies share
// nothing.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace zyl {

class VdoAxesValuesAxis {
  public:
    VdoAxesValuesAxis() = default;
    VdoAxesValuesAxis(std::string title, std::int32_t color)
        : m_title(std::move(title)), m_color(color) {}

    const std::string &GetTitle() const { return m_title; }
    void SetTitle(const std::string &title) { m_title = title; }
    bool GetShowLabels() const { return m_showLabels; }
    void SetShowLabels(bool on) { m_showLabels = on; }
    bool GetShowTicks() const { return m_showTicks; }
    void SetShowTicks(bool on) { m_showTicks = on; }
    bool GetShowMinorTicks() const { return m_showMinorTicks; }
    void SetShowMinorTicks(bool on) { m_showMinorTicks = on; }
    bool GetShowGridLines() const { return m_showGridLines; }
    void SetShowGridLines(bool on) { m_showGridLines = on; }
    // 0x00BBGGRR.
    std::int32_t GetColor() const { return m_color; }
    void SetColor(std::int32_t color) { m_color = color; }

    std::string ToString() const;
    void FromStream(std::istream &stream);

  private:
    std::string m_title = "title";
    bool m_showLabels = true;
    bool m_showTicks = true;
    bool m_showMinorTicks = true;
    bool m_showGridLines = true;
    std::int32_t m_color = 0xFFFFFF;
};

class VdoAxesValues {
  public:
    // Red X, green Y and blue Z axes, switched off.
    VdoAxesValues();

    bool GetEnable() const { return m_enable; }
    void SetEnable(bool on) { m_enable = on; }
    // The cube-axes actor's modes, passed on as they are.
    std::int32_t GetFlyMode() const { return m_flyMode; }
    void SetFlyMode(std::int32_t mode) { m_flyMode = mode; }
    std::int32_t GetTickLocation() const { return m_tickLocation; }
    void SetTickLocation(std::int32_t location) { m_tickLocation = location; }
    std::int32_t GetGridLineLocation() const { return m_gridLineLocation; }
    void SetGridLineLocation(std::int32_t location) { m_gridLineLocation = location; }
    std::vector<VdoAxesValuesAxis> &Axes() { return m_axes; }
    const std::vector<VdoAxesValuesAxis> &Axes() const { return m_axes; }

    std::string ToString() const;
    // Reads the values positionally, into as many axes as are held; what the
    // text does not reach keeps its value.
    void FromStream(std::istream &stream);

  private:
    bool m_enable = false;
    std::int32_t m_flyMode = 0;
    std::int32_t m_tickLocation = 1;
    std::int32_t m_gridLineLocation = 2;
    std::vector<VdoAxesValuesAxis> m_axes;
};

} // namespace zyl
