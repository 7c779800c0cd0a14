#pragma once
// One XY series: (x, y) pairs with a name, the list (group) it belongs to
// and the id its database handed out.
#include <string>
#include <vector>

class CTimeSeriesCurve {
  public:
    // Option bits: 0x08 marked (taken by the writers' marked mode), 0x20
    // incremental values; others are only kept.
    static constexpr int kMarked = 0x08;

    int id = -1; // -1 until a database numbers it
    std::string name = "Curve";
    std::string listName = "no list";
    bool dateTime = false; // x values are dates (days since 1899-12-30)
    int fileId = 0;        // the id in the header of the file it was read from
    int options = 0;

    int NumPoints() const { return static_cast<int>(m_x.size()); }
    const std::vector<double> &XValues() const { return m_x; }
    const std::vector<double> &YValues() const { return m_y; }

    // Keeps x ascending; a point with an x already present goes after it.
    bool InsertValues(double a_x, double a_y);
    // The first n values of both arrays, in the order given.
    bool ReplaceValues(int a_count, const double *a_x, const double *a_y);
    // False, outputs untouched, for an index outside the points.
    bool GetPoint(int a_index, double &a_x, double &a_y) const;
    // 0.0 for an index outside the points.
    double GetX(int a_index) const;
    double GetY(int a_index) const;
    bool SetX(int a_index, double a_value);
    bool SetY(int a_index, double a_value);
    // Linear between the points, clamped to the end values beyond them; the
    // flag tells a clamped (or pointless) answer, but not an exact end hit.
    double GetYAtX(double a_x, bool *a_outOfRange = nullptr) const;
    // A curve without points leaves the vector as it was.
    void GetXVals(std::vector<double> &a_values) const;
    void GetYVals(std::vector<double> &a_values) const;
    // A free-standing copy with the same id; the file id is not copied.
    CTimeSeriesCurve Copy() const;

  private:
    std::vector<double> m_x;
    std::vector<double> m_y;
};
