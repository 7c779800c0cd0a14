#pragma once

#include <initializer_list>

class QGridLayout;
class QWidget;
namespace zyl {
class CDialogJUVL;
}

// The rows of check boxes and colour buttons that the display options pages
// are made of.

// A check box with the text in column 0 of the row and, when given, its
// colour button in column 1, both registered with the page under their ids.
void dpAddCheckRow(zyl::CDialogJUVL &page, QGridLayout &layout, int row, int checkId,
                   const char *text, int buttonId = -1, QWidget *button = nullptr);
// "All on" and "All off": checks or clears the boxes with these ids.
void dpSetCheckBoxes(const zyl::CDialogJUVL &page, std::initializer_list<int> ids, bool checked);
bool dpIsCheckBoxChecked(const zyl::CDialogJUVL &page, int id);
