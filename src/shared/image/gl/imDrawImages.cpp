#include "shared/image/gl/imDrawImages.h"

void imDrawImages(bool, bool) {}
