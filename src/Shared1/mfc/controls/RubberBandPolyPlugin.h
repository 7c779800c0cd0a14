#pragma once

#include "zylng/geometry/Pt.h"

#include <vector>

class QEvent;

namespace zyl::zyl_interacts::rubber_band {

// Action codes. As input events: 0 left press, 1 double click, 2 move,
// 3 Return, 4 Backspace or Delete, 5 Escape, 6 pass the event on, 7 ignore
// it, 8 move with only the left button held, 9 left release. As answers of
// AddPoint, RequestFinish and RemoveLastPoint: 0, 2, 3 and 6 go on, every
// other code finishes; AddPoint's 0 and 1 take the point; RemoveLastPoint's
// 6 and 7 remove the last vertex.
enum PolyAction {
    kPolyPress = 0,
    kPolyDoubleClick = 1,
    kPolyMove = 2,
    kPolyReturn = 3,
    kPolyBackspace = 4,
    kPolyEscape = 5,
    kPolyPassOn = 6,
    kPolyIgnore = 7,
    kPolyDrag = 8,
    kPolyRelease = 9,
};

// Key flags of one input run.
enum PolyKeyFlag {
    kPolyKeyCtrl = 1,
    kPolyKeyShift = 2,
    kPolyKeyEscape = 4,
    kPolyKeyReturn = 8,
    kPolyKeyBackspace = 16,
    kPolyKeyDelete = 32,
    kPolyKeyF2 = 64,
    kPolyKeyF3 = 128,
};

inline bool PolyActionGoesOn(int action) {
    return action == 0 || action == 2 || action == 3 || action == 6;
}

// What a polyline asks of its owner while the user enters vertices.
class BasePolyPlugin {
  public:
    virtual ~BasePolyPlugin() = default;
    // Before the floating point becomes a vertex.
    virtual int AddPoint(const Pt2i &screen, const Pt3d &world, int count);
    // On a double click and on Return: 2 for one vertex, else 5.
    virtual int RequestFinish(int count);
    // Fills the world point (the view's, or (x, y, largest double) where a
    // pixel has none); may move the screen point or rewrite the vertices,
    // and then answers true.
    virtual bool MovePoint(Pt2i &screen, Pt3d &world, std::vector<Pt2i> &points, int &keyFlags);
    // Backspace or Delete: removes a single vertex, keeps two or more.
    virtual int RemoveLastPoint(int count);
    // The view may have changed: the vertices' pixels may be brought up to
    // date.
    virtual void RefreshScreenPoints(std::vector<Pt2i> &points);
    // One event of the graphics window as an action; keeps the key flags.
    virtual int ClassifyMessage(const QEvent &event, int &keyFlags);
};

// Keeps the world points of the vertices, so the vertices follow the view.
class DefaultPolyPlugin : public BasePolyPlugin {
  public:
    int AddPoint(const Pt2i &screen, const Pt3d &world, int count) override;
    // Keeps a single vertex; removes the last of two or more.
    int RemoveLastPoint(int count) override;
    void RefreshScreenPoints(std::vector<Pt2i> &points) override;

  protected:
    std::vector<Pt3d> m_worldPoints;
};

} // namespace zyl::zyl_interacts::rubber_band
