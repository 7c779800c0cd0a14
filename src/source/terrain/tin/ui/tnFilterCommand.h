#pragma once

// TIN > Filter: asks for the maximum filter angle, then filters the active
// TIN when the user confirmed it.
void tnFilterCommand();
