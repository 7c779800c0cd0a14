#include "source/Main/frameShowDrawProgress.h"

bool frameShowDrawProgress(int) { return false; }
