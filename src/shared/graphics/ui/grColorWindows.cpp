// The window layer's answers to the pen's colour dialog and system colours.
#include "shared/graphics/gl/grColors.h"

#include <QApplication>
#include <QColorDialog>
#include <QPalette>

namespace {

zyl::Color4 Color4FromQColor(const QColor &colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue()), 0};
}

std::optional<zyl::Color4> ChooseColorInDialog(const zyl::Color4 &initial) {
    // Qt keeps the custom colours between uses within the process.
    const QColor chosen = QColorDialog::getColor(QColor(initial.r, initial.g, initial.b),
                                                 QApplication::activeWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return Color4FromQColor(chosen);
}

std::optional<zyl::Color4> SystemColorFromPalette(int which) {
    const QPalette palette = QApplication::palette();
    switch (which) {
    case 6:
        return Color4FromQColor(palette.color(QPalette::WindowText));
    case 15:
        return Color4FromQColor(palette.color(QPalette::Button));
    case 16:
        return Color4FromQColor(palette.color(QPalette::Dark));
    case 20:
        return Color4FromQColor(palette.color(QPalette::Light));
    default:
        return std::nullopt;
    }
}

[[maybe_unused]] const bool g_colorWindowServicesInstalled =
    (grSetColorWindowServices({&ChooseColorInDialog, &SystemColorFromPalette}), true);

} // namespace
