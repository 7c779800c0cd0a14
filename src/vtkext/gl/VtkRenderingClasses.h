#pragma once
// The program's own kinds of VTK renderer, camera and culler. Each New
// gives one reference, for a zyl::Vptr to adopt.
#include <vtkFrustumCoverageCuller.h>
#include <vtkOpenGLCamera.h>
#include <vtkOpenGLRenderer.h>

namespace zylvtk {

class Vrenderer : public vtkOpenGLRenderer {
  public:
    static Vrenderer *New();
    vtkTypeMacro(Vrenderer, vtkOpenGLRenderer);
};

class Camera : public vtkOpenGLCamera {
  public:
    static Camera *New();
    vtkTypeMacro(Camera, vtkOpenGLCamera);
};

class Culler : public vtkFrustumCoverageCuller {
  public:
    static Culler *New();
    vtkTypeMacro(Culler, vtkFrustumCoverageCuller);
};

} // namespace zylvtk
