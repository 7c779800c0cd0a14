#pragma once

#include "shared/etree/ETreeItem.h"
#include "zylng/geometry/Pt.h"

#include <functional>
#include <memory>

namespace zyl {
class EOpenDWG;
}

// The project-explorer item of a CAD file, holding its drawing.
class ETreeItemCadFile : public zyl::ETreeItem {
  public:
    explicit ETreeItemCadFile(std::shared_ptr<zyl::EOpenDWG> a_file)
        : ETreeItem(TIFOLDER, 0), m_file(std::move(a_file)) {}
    const zyl::EOpenDWG *GetFile() const { return m_file.get(); }

  private:
    std::shared_ptr<zyl::EOpenDWG> m_file;
};

// Hands the corners of every CAD layer item's drawing that reports extents to
// the visitor; true when the explorer holds any CAD layer item at all.
bool cadVisitLayerItemBounds(const std::function<void(const Pt3d &, const Pt3d &)> &a_visitor);
