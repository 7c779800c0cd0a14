#pragma once

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "source/display/gl/dpSceneDraw.h"

// The program's one graphics window. Its mouse tools and status panes are
// still to come; every paint rebuilds and draws the scene.
class CMainGraphicsWindow : public zyl::CGraphicsWindow {
    Q_OBJECT
  protected:
    void DrawScene() override { dpRedraw(); }
};
