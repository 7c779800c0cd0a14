#include "source/display/ui/seChoosePolygonMethod.h"

#include "shared/general/ui/gnChoiceDialogs.h"

bool seChoosePolygonMethod(int *a_method) {
    return gnChooseFromObjectList("Polygon Selection Options", "Choose a method",
                                  {CString("Enter a polygon interactively")}, a_method);
}
