#pragma once

// True when the 2-D grid is a CE-QUAL-W2 grid in use. The CE-QUAL-W2 model
// interface is not in the program yet, so it never is.
bool w2IsCeQualW2GridActive();
