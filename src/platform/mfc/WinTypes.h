#pragma once

// The Windows integer truth value that older interfaces return: 1 for
// success, 0 for failure.
using BOOL = int;
