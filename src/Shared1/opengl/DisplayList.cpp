#include "Shared1/opengl/DisplayList.h"

#include "Shared1/latlon/Transformers.h"
#include "Shared1/opengl/Base_Wrapper.h"
#include "Shared1/opengl/GLListWrapper.h"

#include <GL/gl.h>

namespace zyl {

DISPLIST::DISPLIST() : m_transform(std::make_shared<transformer::NullTransform>()) {}

DISPLIST::~DISPLIST() = default;

void DISPLIST::EndList() {
    if (GetListId() != 0)
        glEndList();
}

void DISPLIST::Init() {
    m_shown = m_noDepthWrite = m_openFlag = m_drawLate = false;
    m_lit = true;
    m_transform = std::make_shared<transformer::NullTransform>();
}

void DISPLIST::SetTransform(std::shared_ptr<transformer::Points> transform) {
    m_transform = std::move(transform);
}

GL_LIST::GL_LIST() : m_listId(glGenLists(1)) {}

GL_LIST::~GL_LIST() {
    if (m_listId != 0)
        glDeleteLists(m_listId, 1);
}

void GL_LIST::Draw() {
    if (m_listId != 0)
        glCallList(m_listId);
}

VTX_ARR_LIST::NewList *VTX_ARR_LIST::NewList::Instance() {
    static NewList factory;
    return &factory;
}

std::shared_ptr<DISPLIST> VTX_ARR_LIST::NewList::Make() { return std::make_shared<VTX_ARR_LIST>(); }

void VTX_ARR_LIST::Draw() {
    if (m_vertexArray)
        m_vertexArray->Draw();
}

Pt3d VTX_ARR_LIST::Min() {
    Pt3d min, max;
    if (m_vertexArray)
        m_vertexArray->GetExtents(min, max);
    return min;
}

Pt3d VTX_ARR_LIST::Max() {
    Pt3d min, max;
    if (m_vertexArray)
        m_vertexArray->GetExtents(min, max);
    return max;
}

CategoryDisplayList::Category::Category() : list(std::make_shared<opengl::GLListWrapper>()) {}

CategoryDisplayList::NewList *CategoryDisplayList::NewList::Instance() {
    static NewList factory;
    return &factory;
}

std::shared_ptr<DISPLIST> CategoryDisplayList::NewList::Make() {
    return std::make_shared<CategoryDisplayList>();
}

void CategoryDisplayList::Draw() {
    for (auto &category : categories) {
        category.attributes.Apply();
        if (category.list->ListName() != 0)
            glCallList(category.list->ListName());
        category.attributes.Restore();
    }
}

void CategoryDisplayList::EndList() {
    for (const auto &category : categories)
        m_extents.AddExtents(category.list->Extents());
}

} // namespace zyl
