#include "vtkext/gl/VtkRenderingClasses.h"

#include <vtkObjectFactory.h>

namespace zylvtk {

vtkStandardNewMacro(Vrenderer);
vtkStandardNewMacro(Camera);
vtkStandardNewMacro(Culler);

} // namespace zylvtk
