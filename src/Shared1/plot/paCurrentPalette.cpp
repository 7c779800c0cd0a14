#include "Shared1/plot/paCurrentPalette.h"

namespace {
std::function<const paPalette *()> &CurrentPaletteSource() {
    static std::function<const paPalette *()> source;
    return source;
}
} // namespace

bool paGetCurrentPalette(const paPalette *&palette) {
    palette = CurrentPaletteSource() ? CurrentPaletteSource()() : nullptr;
    return palette != nullptr;
}

void paSetCurrentPaletteSource(std::function<const paPalette *()> source) {
    CurrentPaletteSource() = std::move(source);
}
