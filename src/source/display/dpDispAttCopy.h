#pragma once

#include "Shared1/graphics/displayattribute.h"
#include "source/display/EDispAtt.h"

// Copies between a program-wide display attribute and a record's copy of
// it: display flag, all four colour bytes and the values of the copy's
// kind. A font travels as the record the program-wide attribute shares, so
// every holder of that font sees a change.

void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAtt &to);
void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAttPoint &to);
void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAttLine &to);
void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAttSymbol &to);
// The pattern is slot A.
void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAttFill &to);
void dpCopyToDispAtt(const zyl::displayattribute &from, EDispAttFont &to);

void dpCopyFromDispAtt(const EDispAtt &from, zyl::displayattribute &to);
void dpCopyFromDispAtt(const EDispAttPoint &from, zyl::displayattribute &to);
void dpCopyFromDispAtt(const EDispAttLine &from, zyl::displayattribute &to);
void dpCopyFromDispAtt(const EDispAttSymbol &from, zyl::displayattribute &to);
void dpCopyFromDispAtt(const EDispAttFill &from, zyl::displayattribute &to);
void dpCopyFromDispAtt(const EDispAttFont &from, zyl::displayattribute &to);
