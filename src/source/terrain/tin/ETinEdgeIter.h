#pragma once

#include "shared/datasets/ESegmentIter.h"

struct tinrecord;
struct trianglerec;

// Produces a TIN's triangle edges in list order, edge 0 to 2 of each
// triangle, each from its corner to the next; with `boundaryOnly`, only the
// edges without a neighbour.
class ETinEdgeIter : public zyl::ESegmentData {
  public:
    ETinEdgeIter(tinrecord &a_tin, bool a_boundaryOnly);
    void Advance(zyl::ESegmentIter &iterator) override;
    // Fills the iterator with the first edge, or sets `done`.
    void Begin(zyl::ESegmentIter &iterator);

    tinrecord *tin;
    trianglerec *triangle = nullptr;
    int edge = 0;
    bool boundaryOnly;

  private:
    // From the current edge on, the first one to yield; false at the end.
    bool SettleOnEdge();
    void Fill(zyl::ESegmentIter &iterator) const;
};
