#pragma once

#include <initializer_list>
#include <string>

class QGridLayout;
class QWidget;
namespace zyl {
class CColorButton;
class CDialogJUVL;
class CToggleBoxJUVL;
} // namespace zyl

// The controls the display options pages share.

// A check box at the row and column of the grid, registered under its id.
zyl::CToggleBoxJUVL *dpAddPageCheckBox(zyl::CDialogJUVL &page, QGridLayout &grid, int row,
                                       int column, int checkId, const char *text);
// A colour button beside it, in the next column.
void dpAddPageColourButton(zyl::CDialogJUVL &page, QGridLayout &grid, int row, int column,
                           int colourId, zyl::CColorButton *button);
// "All off" and "All on": checks or clears the boxes with these ids.
void dpSetPageCheckBoxes(QWidget &page, std::initializer_list<int> checkIds, bool on);
// An information box with the message; nothing for an empty one.
void dpShowPageMessage(const std::string &message);
