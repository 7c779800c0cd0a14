#pragma once

#include "zylng/geometry/Pt.h"

#include <memory>
#include <vector>

namespace zyl::opengl {

// One local change of the model-view matrix: a rotation about a centre, a
// translation and a scale, each used or not after the type it was made with.
class TransformMatrix {
  public:
    // Types 0 to 6: rotate, scale, translate, rotate+scale,
    // rotate+translate, scale+translate, all three; any other uses none.
    explicit TransformMatrix(int type);

    // Angles in degrees about x, y and z; nothing unless rotation is used.
    void SetRotation(const Pt3d &centre, const Pt3d &angles);
    void SetScale(const Pt3d &scale);
    void SetTranslation(const Pt3d &translation);

    double Angle() const { return m_angle; }
    const Pt3d &Axis() const { return m_axis; }
    const Pt3d &Scale() const { return m_scale; }
    bool IsApplied() const { return m_applied; }

  private:
    friend class TransformStack;
    void ApplyToModelView(bool push);
    void CancelParts(int cancelMode) const;

    bool m_rotateOn = false;
    bool m_scaleOn = false;
    bool m_translateOn = false;
    Pt3d m_centre;
    Pt3d m_scale{1, 1, 1};
    Pt3d m_translation;
    Pt3d m_axis;
    double m_angle = 0;
    bool m_applied = false;
};

// The process-wide stack of transforms on GL's model-view stack: every entry
// owns exactly one level of it.
class TransformStack {
  public:
    static TransformStack &Instance();
    // An empty pointer for type -1.
    static std::shared_ptr<TransformMatrix> MakeMatrix(int type);

    // Applies a copy of the matrix and appends it. A cancel mode (the type
    // numbers) first undoes those parts of every transform already on the
    // stack, last to first; -1 cancels nothing. Returns the new depth.
    int Push(const TransformMatrix &matrix, int cancelMode);
    void Pop();
    void PopAll();
    int Depth() const { return static_cast<int>(m_entries.size()); }

  private:
    std::vector<std::shared_ptr<TransformMatrix>> m_entries;
};

} // namespace zyl::opengl
