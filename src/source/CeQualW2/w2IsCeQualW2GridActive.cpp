#include "source/CeQualW2/w2IsCeQualW2GridActive.h"

bool w2IsCeQualW2GridActive() { return false; }
