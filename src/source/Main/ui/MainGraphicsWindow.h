#pragma once

#include "Shared1/mfc/controls/GraphicsWindow.h"

// The program's one graphics window. Its mouse tools and status panes are
// still to come; it draws the background only.
class CMainGraphicsWindow : public zyl::CGraphicsWindow {
    Q_OBJECT
  protected:
    void DrawScene() override {}
};
