#pragma once

#include "Shared1/graphics/displayattribute.h"
#include "source/display/EDispAtt.h"

// Copies between a program-wide display attribute and a display-option
// record's copy of it: the display flag, the four colour bytes and the
// values of the copy's kind (a font as a copy of its record, a fill's
// pattern). Copying back gives the program-wide attribute a font record of
// its own, so other holders of the old record keep theirs.
void dpCopyDispAtt(const zyl::displayattribute &from, EDispAttPoint &to);
void dpCopyDispAtt(const zyl::displayattribute &from, EDispAttSymbol &to);
void dpCopyDispAtt(const zyl::displayattribute &from, EDispAttLine &to);
void dpCopyDispAtt(const zyl::displayattribute &from, EDispAttFont &to);
void dpCopyDispAtt(const zyl::displayattribute &from, EDispAttFill &to);

void dpCopyDispAtt(const EDispAttPoint &from, zyl::displayattribute &to);
void dpCopyDispAtt(const EDispAttSymbol &from, zyl::displayattribute &to);
void dpCopyDispAtt(const EDispAttLine &from, zyl::displayattribute &to);
void dpCopyDispAtt(const EDispAttFont &from, zyl::displayattribute &to);
void dpCopyDispAtt(const EDispAttFill &from, zyl::displayattribute &to);
