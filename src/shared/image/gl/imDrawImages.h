#pragma once

// Draws the shown images of the image list in list order (all of them, and
// the flagged ones too). Images are not drawn into the scene yet.
void imDrawImages(bool all, bool flaggedToo);
