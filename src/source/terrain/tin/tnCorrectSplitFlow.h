#pragma once

// TIN > Correct Split Flow: swaps the diagonal at each flow edge whose lower
// end sends water along paths that end in different places.
void tnCorrectSplitFlow();
