#pragma once

class QWidget;

// Gives the items of the menu, at every depth, the pictures of their
// commands (bitmap resources drawn with light grey as transparent). Items
// whose command has no picture, or whose picture is missing, are left alone.
void frameApplyMenuBitmaps(QWidget *menu);
