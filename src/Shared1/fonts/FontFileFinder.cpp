#include "Shared1/fonts/FontFileFinder.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace zyl {

namespace {

struct PatternDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

bool RemoveSuffix(std::string &name, const std::string &suffix) {
    if (name.size() < suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    name.erase(name.size() - suffix.size());
    return true;
}

// Our own configuration, so that the library's default one stays untouched
// by us and ours is released at exit.
FcConfig *Configuration() {
    static const std::unique_ptr<FcConfig, void (*)(FcConfig *)> config(FcInitLoadConfigAndFonts(),
                                                                        &FcConfigDestroy);
    return config.get();
}

} // namespace

bool FontFileFinder::Find(const std::string &name, std::string &path) {
    FcConfig *config = Configuration();
    if (!config)
        return false;
    std::string family = name;
    const bool italic = RemoveSuffix(family, " Italic");
    const bool bold = RemoveSuffix(family, " Bold");
    Pattern pattern(FcPatternCreate());
    if (!pattern)
        return false;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config, pattern.get(), &result));
    FcChar8 *file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return false;
    path = reinterpret_cast<const char *>(file);
    return true;
}

} // namespace zyl
