#pragma once

struct farcrec;

// An arc found under the cursor and the segment hit (0: from the first node
// to the first vertex); no arc when nothing was hit.
struct ArcPick {
    farcrec *arc = nullptr;
    int segment = 0;
};
