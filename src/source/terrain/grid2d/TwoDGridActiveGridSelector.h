#pragma once

class fdgridrecord;
struct fdgridframe;

namespace TwoDGridActiveGridSelector {

// For its lifetime, makes the grid whose project-explorer item is selected
// the active grid and its frame the current one; restores both at the end.
class EActiveGridSelector {
  public:
    EActiveGridSelector();
    virtual ~EActiveGridSelector();
    EActiveGridSelector(const EActiveGridSelector &) = delete;
    EActiveGridSelector &operator=(const EActiveGridSelector &) = delete;

  private:
    fdgridrecord *savedGrid;
    fdgridframe *savedFrame;
};

} // namespace TwoDGridActiveGridSelector
