#pragma once

#include "Shared1/mfc/controls/DataExchange.h"

class EDispAtt;
class EDispAttPoint;
class EDispAttLine;
class EDispAttFont;
class EDispAttSymbol;
class EDispAttFill;

namespace zyl {
struct displayattribute;
}

// Exchange of a display attribute with a page's colour button and check box
// (-1: none). Saving marks the attribute modified when a value changed; the
// kind's values travel only with the button of their kind.
void DDX_DispAtt(CDataExchange *pDX, int colourId, int checkId, EDispAtt &attribute);
void DDX_DispAttPoint(CDataExchange *pDX, int colourId, int checkId, EDispAttPoint &attribute);
void DDX_DispAttLine(CDataExchange *pDX, int colourId, int checkId, EDispAttLine &attribute);
void DDX_DispAttFont(CDataExchange *pDX, int colourId, int checkId, EDispAttFont &attribute);
void DDX_DispAttSymbol(CDataExchange *pDX, int colourId, int checkId, EDispAttSymbol &attribute);
void DDX_DispAttFill(CDataExchange *pDX, int colourId, int checkId, EDispAttFill &attribute);
// A program-wide attribute edited directly: the values of the button's kind.
void DDX_DisplayAttribute(CDataExchange *pDX, int colourId, int checkId,
                          zyl::displayattribute &attribute);
