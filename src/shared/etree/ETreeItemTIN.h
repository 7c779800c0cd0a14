#pragma once

#include "shared/etree/ETreeItem.h"

struct tinrecord;

// The project-explorer item of a TIN, pointing back to it.
class ETreeItemTIN : public zyl::ETreeItem {
  public:
    explicit ETreeItemTIN(tinrecord *tin) : ETreeItem(TITIN, 0), m_tin(tin) {}
    tinrecord *GetTin() const { return m_tin; }
    void SetTin(tinrecord *tin) { m_tin = tin; }

  private:
    tinrecord *m_tin;
};
