#pragma once

struct gagerec;

// Selecting the observation gages.

// Unselects every gage, marking a redraw for each one that changed.
void seUnselectGages();
// The last selected gage (null for none); their number goes out.
gagerec *seGetSelectedGage(int &count);
// Selects an unselected gage, or unselects a selected one when allowed;
// either change marks the project modified.
void seToggleGage(gagerec *gage, bool allowUnselect);
void seSelectAllGages();
