#include "shared/contours/cnContourLabelOptions.h"

#include "Shared1/settings/SettingsAccess.h"

#include <memory>
#include <string>

namespace {

const std::string kContourLabelSection = "ContourLabels";

// Reads into a scratch value so that a missing key leaves the field alone
// (the font reader, for one, would otherwise fall back to a stock font).
template <typename T, typename Exchange>
void cnExchangeLabelKey(const char *key, T &value, bool write, Exchange exchange) {
    if (write) {
        exchange(kContourLabelSection, key, value, true, false);
        return;
    }
    T read = value;
    if (exchange(kContourLabelSection, key, read, false, false))
        value = read;
}

bool cnExchangeLabelInt(const std::string &section, const std::string &key, int &value, bool write,
                        bool profile) {
    return stGetIntSetting(section, key, value, write, profile);
}
bool cnExchangeLabelDouble(const std::string &section, const std::string &key, double &value,
                           bool write, bool profile) {
    return stGetDoubleSetting(section, key, value, write, profile);
}
bool cnExchangeLabelBool(const std::string &section, const std::string &key, bool &value,
                         bool write, bool profile) {
    return stGetBoolSetting(section, key, value, write, profile);
}
bool cnExchangeLabelColor(const std::string &section, const std::string &key, zyl::Color4 &value,
                          bool write, bool profile) {
    return stGetColorSetting(section, key, value, write, profile);
}
bool cnExchangeLabelFont(const std::string &section, const std::string &key, zyl::Font &value,
                         bool write, bool profile) {
    return stGetFontSetting(section, key, value, write, profile);
}

} // namespace

cnContourLabelOptions::cnContourLabelOptions(bool automaticLabels) {
    labelatt.on = automaticLabels;
    labelatt.type = zyl::TEXT_ATT;
    labelatt.u.text.spacing = 1;
    labelatt.u.text.fill = 0;
}

cnContourLabelOptions &cnInitLabelOptions(cnContourLabelOptions &options) {
    options = cnContourLabelOptions();
    // A font of its own, all zero, not one shared with an earlier record.
    options.labelatt.m_font = std::make_shared<zyl::Font>();
    return options;
}

void cnSerializeContourLabelOptions(cnContourLabelOptions &options, bool write) {
    if (!write && !stSettingsHasModule(kContourLabelSection))
        return;
    zyl::displayattribute &att = options.labelatt;
    cnExchangeLabelKey("LBIntvl", options.LBIntvl, write, cnExchangeLabelInt);
    cnExchangeLabelKey("LBOffest", options.LBOffest, write, cnExchangeLabelInt);
    cnExchangeLabelKey("LBDigits", options.LBDigits, write, cnExchangeLabelInt);
    cnExchangeLabelKey("LBEvery", options.LBEvery, write, cnExchangeLabelInt);
    cnExchangeLabelKey("LBStart", options.LBStart, write, cnExchangeLabelInt);
    cnExchangeLabelKey("LBSpacing", options.LBSpacing, write, cnExchangeLabelDouble);
    cnExchangeLabelKey("LBSPrecise", options.LBSPrecise, write, cnExchangeLabelBool);
    cnExchangeLabelKey("LBDefaultCLR", options.LBDefaultCLR, write, cnExchangeLabelInt);
    cnExchangeLabelKey("LBParallel", options.LBParallel, write, cnExchangeLabelInt);
    cnExchangeLabelKey("LBAColor", att.color, write, cnExchangeLabelColor);
    cnExchangeLabelKey("LBADisplay", att.on, write, cnExchangeLabelBool);
    cnExchangeLabelKey("LBAType", att.type, write, cnExchangeLabelInt);
    // The attribute's first number is kept under three keys and its second
    // under two; on reading the last one present wins.
    cnExchangeLabelKey("LBAFillPattern", att.u.kind4.first, write, cnExchangeLabelInt);
    cnExchangeLabelKey("LBALineStyle", att.u.kind4.second, write, cnExchangeLabelInt);
    cnExchangeLabelKey("LBALineWidth", att.u.kind4.first, write, cnExchangeLabelInt);
    cnExchangeLabelKey("LBAAutoformat", att.u.text.autoformat, write, cnExchangeLabelBool);
    cnExchangeLabelKey("LBAFill", att.u.kind4.second, write, cnExchangeLabelInt);
    // Copies of a text attribute share its font: a read font gets a record
    // of its own.
    zyl::Font font = att.m_font ? *att.m_font : zyl::Font();
    cnExchangeLabelKey("LBAFont", font, write, cnExchangeLabelFont);
    if (!write)
        att.m_font = std::make_shared<zyl::Font>(font);
    cnExchangeLabelKey("LBAScientific", att.u.text.scientific, write, cnExchangeLabelBool);
    cnExchangeLabelKey("LBASpacing", att.u.kind4.first, write, cnExchangeLabelInt);
    if (!write && options.LBEvery < 1)
        options.LBEvery = 1;
}
