#pragma once

// What dpConfirmValue asks for.
inline constexpr int dpConfirmZ = 0;
inline constexpr int dpConfirmVertexValue = 1;

// Offers the value for confirmation in the number prompt ("Confirm Z value"
// or "Confirm vertex value"), within the range of a 4-byte float. True when
// the user cancelled, which leaves the value as it was.
bool dpConfirmValue(double &value, int kind);
