#pragma once

#include "Shared1/geometry/extents.h"
#include "Shared1/opengl/primitives/AttributeSet.h"
#include "zylng/geometry/Pt.h"

#include <memory>
#include <string>
#include <vector>

namespace zyl::transformer {
class Points;
}
namespace zyl::vtx_arr {
class Base_Wrapper;
}
namespace zyl::opengl {
class GLListWrapper;
}

namespace zyl {

// A named piece of the scene that a paint replays instead of walking the
// data again. The device holds its lists in drawing order.
class DISPLIST {
  public:
    DISPLIST();
    virtual ~DISPLIST();
    DISPLIST(const DISPLIST &) = delete;
    DISPLIST &operator=(const DISPLIST &) = delete;

    virtual void Draw() = 0;
    virtual Pt3d Min() = 0;
    virtual Pt3d Max() = 0;
    virtual void AddPoint(Pt3d point) = 0;
    virtual void ResetExtents() = 0;
    virtual void SetListId(unsigned) {}
    virtual unsigned GetListId() { return 0; }
    virtual void SetVertexArray(vtx_arr::Base_Wrapper *) {}
    virtual vtx_arr::Base_Wrapper *GetVertexArray() { return nullptr; }
    // Ends the compiled list when there is one.
    virtual void EndList();

    // Flags off, lit, and a new identity transform; name and extents stay.
    void Init();
    std::string GetName() const { return m_name; }
    void SetName(const char *name) { m_name = name; }
    void SetShown(bool shown) { m_shown = shown; }
    bool IsShown() const { return m_shown; }
    void SetNoDepthWrite(bool noDepthWrite) { m_noDepthWrite = noDepthWrite; }
    bool IsNoDepthWrite() const { return m_noDepthWrite; }
    // The second flag of opening: with shown, the list counts for the extents
    // of the scene.
    void SetOpenFlag(bool openFlag) { m_openFlag = openFlag; }
    bool IsOpenFlag() const { return m_openFlag; }
    // Drawn after all other lists, with depth writes off.
    void SetDrawLate(bool drawLate) { m_drawLate = drawLate; }
    bool IsDrawLate() const { return m_drawLate; }
    void SetLit(bool lit) { m_lit = lit; }
    bool IsLit() const { return m_lit; }
    const std::shared_ptr<transformer::Points> &GetTransform() const { return m_transform; }
    void SetTransform(std::shared_ptr<transformer::Points> transform);

  private:
    std::string m_name;
    bool m_shown = false;
    bool m_noDepthWrite = false;
    bool m_openFlag = false;
    bool m_drawLate = false;
    bool m_lit = true;
    std::shared_ptr<transformer::Points> m_transform;
};

// Makes lists of one kind for grBeginList.
class DISPLIST_NewList {
  public:
    virtual ~DISPLIST_NewList() = default;
    virtual std::shared_ptr<DISPLIST> Make() = 0;
};

// A compiled OpenGL list with the box of what was drawn into it.
class GL_LIST : public DISPLIST {
  public:
    // Takes an OpenGL list name; 0 when none can be had.
    GL_LIST();
    ~GL_LIST() override;
    void Draw() override;
    Pt3d Min() override { return m_extents.GetMin(); }
    Pt3d Max() override { return m_extents.GetMax(); }
    void AddPoint(Pt3d point) override { m_extents.AddPoint(point); }
    void ResetExtents() override { m_extents = Extents3D(); }
    void SetListId(unsigned listId) override { m_listId = listId; }
    unsigned GetListId() override { return m_listId; }

  private:
    Extents3D m_extents;
    unsigned m_listId;
};

// A list that stands for a vertex array it does not own.
class VTX_ARR_LIST : public DISPLIST {
  public:
    class NewList : public DISPLIST_NewList {
      public:
        static NewList *Instance();
        std::shared_ptr<DISPLIST> Make() override;
    };

    void Draw() override;
    // The vertex array's box; (0, 0, 0) without one.
    Pt3d Min() override;
    Pt3d Max() override;
    // The vertex array keeps its own box.
    void AddPoint(Pt3d) override {}
    void ResetExtents() override {}
    void SetVertexArray(vtx_arr::Base_Wrapper *vertexArray) override {
        m_vertexArray = vertexArray;
    }
    vtx_arr::Base_Wrapper *GetVertexArray() override { return m_vertexArray; }

  private:
    vtx_arr::Base_Wrapper *m_vertexArray = nullptr;
};

// A list made of categories, each its own compiled list drawn inside its own
// display attributes.
class CategoryDisplayList : public DISPLIST {
  public:
    struct Category {
        Category();
        std::shared_ptr<opengl::GLListWrapper> list;
        std::string label;
        opengl::dsp_att::AttributeSet attributes;
    };
    class NewList : public DISPLIST_NewList {
      public:
        static NewList *Instance();
        std::shared_ptr<DISPLIST> Make() override;
    };

    void Draw() override;
    Pt3d Min() override { return m_extents.GetMin(); }
    Pt3d Max() override { return m_extents.GetMax(); }
    void AddPoint(Pt3d point) override { m_extents.AddPoint(point); }
    void ResetExtents() override { m_extents = Extents3D(); }
    // Grows the box by every category's box.
    void EndList() override;

    std::vector<Category> categories;

  private:
    Extents3D m_extents;
};

} // namespace zyl
