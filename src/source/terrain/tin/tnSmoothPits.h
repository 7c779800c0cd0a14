#pragma once

// TIN > Vertices > Smooth Pits: up to 10 passes that raise every interior
// vertex lower than all its neighbours to halfway between its two lowest
// neighbours met first, skipping vertices at designated flats. Refused while
// flat triangles other than designated flats remain.
void tnSmoothPits();
