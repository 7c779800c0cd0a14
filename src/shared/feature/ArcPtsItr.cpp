#include "shared/feature/ArcPtsItr.h"

#include <stdexcept>

ArcPtsItr::ArcPtsItr(farcrec *a_arc) : m_arc(a_arc), m_node(a_arc ? a_arc->node[0] : nullptr) {}

void ArcPtsItr::SetPt(fpointtype a_point) {
    m_node = m_arc ? m_arc->node[0] : nullptr;
    m_vertex = nullptr;
    m_pastFirst = false;
    if (!a_point)
        return;
    while (!end() && static_cast<fpointtype>(*this) != a_point)
        ++*this;
}

ArcPtsItr &ArcPtsItr::operator++() {
    if (end())
        return *this;
    if (m_node) {
        const bool atStart = IsFirstPoint();
        if (atStart && m_arc->points) {
            m_node = nullptr;
            m_vertex = m_arc->points;
        } else if (atStart) {
            m_node = m_arc->node[1];
            m_pastFirst = true;
        } else {
            m_node = nullptr;
            m_vertex = nullptr;
            m_pastFirst = false;
        }
        return *this;
    }
    if (m_vertex->next)
        m_vertex = m_vertex->next;
    else
        m_node = m_arc->node[1];
    return *this;
}

fpointrec &ArcPtsItr::operator*() const {
    fpointtype point = *this;
    if (!point)
        throw std::out_of_range("ArcPtsItr");
    return *point;
}

ArcPtsItr::operator fpointtype() const {
    if (m_node)
        return m_node;
    return m_vertex ? m_vertex->fpoint : nullptr;
}
