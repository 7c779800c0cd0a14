#include "source/Main/ui/MenuBitmaps.h"

#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/mfc/controls/MenuFunctions.h"

#include <QAction>
#include <QBitmap>
#include <QMenu>
#include <QPixmap>

#include <map>

namespace {

// Command -> bitmap resource.
const std::map<int, int> &MenuCommandBitmaps() {
    static const std::map<int, int> bitmaps = {
        {40832, 591}, {41617, 592}, {41699, 583}, {41083, 598},  {40100, 593},  {40088, 583},
        {40092, 598}, {40089, 584}, {10009, 595}, {10016, 591},  {40094, 590},  {40499, 630},
        {10564, 580}, {10565, 582}, {40095, 597}, {40091, 592},  {40096, 596},  {40097, 594},
        {40307, 603}, {40308, 604}, {40309, 606}, {40330, 587},  {40208, 591},  {10281, 591},
        {40374, 585}, {40375, 602}, {40377, 602}, {40381, 627},  {40504, 628},  {10381, 626},
        {10380, 626}, {10384, 575}, {10386, 629}, {40360, 615},  {10388, 615},  {10383, 626},
        {10385, 575}, {10387, 629}, {10390, 615}, {40102, 632},  {10447, 634},  {10448, 642},
        {10449, 636}, {10450, 629}, {10288, 639}, {10453, 638},  {10272, 640},  {40173, 640},
        {10514, 637}, {10273, 637}, {10267, 641}, {41585, 6677}, {41586, 6678}, {41587, 6679}};
    return bitmaps;
}

} // namespace

void frameApplyMenuBitmaps(QWidget *menu) {
    if (!menu)
        return;
    for (QAction *item : menu->actions()) {
        if (QMenu *popup = item->menu()) {
            frameApplyMenuBitmaps(popup);
            continue;
        }
        const auto bitmap = MenuCommandBitmaps().find(MenuItemCommand(item));
        if (bitmap == MenuCommandBitmaps().end())
            continue;
        const QImage image = zyl::mfc::LoadBitmapResource(bitmap->second);
        if (image.isNull())
            continue;
        QPixmap picture = QPixmap::fromImage(image);
        picture.setMask(picture.createMaskFromColor(QColor(192, 192, 192)));
        item->setIcon(picture);
    }
}
