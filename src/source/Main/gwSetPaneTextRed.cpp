#include "source/Main/gwSetPaneTextRed.h"

#include "shared/mfc/FrameStatusText.h"

void gwSetPaneTextRed(const std::string &text, int) { SetFrameStatusText(text.c_str()); }
