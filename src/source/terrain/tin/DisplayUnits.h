#pragma once

#include <functional>
#include <string>

// The user's display units of areas (0 mi^2, 1 km^2, 2 acres, 3 ha) and of
// lengths (0 ft, 1 m, 2 km, 3 mi), kept with the project.
extern int displayAreaUnits;
extern int displayDistanceUnits;

std::string GetAreaUnitsText(int code);
// Whether the conversions below convert into the display unit code: the
// horizontal units are feet or metres and the code is one of 0 to 3.
bool CanConvertToDisplayUnits(int displayCode);
// From the current system's horizontal units (feet or metres; others stay
// as they are) into the display unit. The area label is always given when
// asked for; the length label only for a conversion it knows.
double ConvertAreaToDisplayUnits(double area, std::string *label);
double ConvertLengthToDisplayUnits(double length, std::string *label);

// Bit 1: the project has unsaved changes.
void SetProjectModifiedFlag(int bits, bool set);
// 2 when every bit is set, 1 when some are, 0 when none.
int GetProjectModifiedFlag(int bits);
// Refreshes the main window's caption after a change of the flag;
// installed by the main frame.
std::function<void()> &daUpdateMainWindowTitleHook();
