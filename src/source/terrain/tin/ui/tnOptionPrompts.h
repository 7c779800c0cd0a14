#pragma once

// The short prompts for the TIN options that a command uses. Each answers
// whether the user confirmed; only then does the option take the new value.

// The maximum filter angle, 0 to 360 degrees.
bool tnAskFilterAngle();
// The duplicate vertex tolerance, 0 to 1000.
bool tnAskDuplicateTolerance();
