#include "Shared1/filesystem/TempDirectory.h"
#include "Shared1/settings/ConfigFolder.h"
#include "Shared1/settings/Profile.h"
#include "Shared1/settings/ProfileFile.h"
#include "Shared1/settings/SettingsAccess.h"
#include "Shared1/settings/SettingsFile.h"
#include "support/CapturedMessages.h"
#include "support/ChildRun.h"
#include "support/FuzzRegressions.h"
#include "support/ScratchProfile.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Points the settings folder at a scratch folder, so that the profile of the
// user running the tests is never touched.
class SettingsAccess : public ::testing::Test {
  protected:
    void SetUp() override { stClearModules(false); }
    void TearDown() override { stClearModules(false); }

    yvd_test::ScratchProfile scratch;
    yvd_test::ScratchFolder &folder = scratch.Folder();
};

TEST_F(SettingsAccess, ProfileLivesInTheConfigFolder) {
    EXPECT_EQ(zyl::settings::ConfigFolder(), folder.Path().string() + "/JUVL/");
    EXPECT_EQ(zyl::settings::SettingsFilePath(), folder.Path().string() + "/JUVL/YVD101.INI");
    EXPECT_TRUE(stWriteSettingsValue("Preferences", "CheckForUpdates", "1", true));
    EXPECT_EQ(yvd_test::ReadWholeFile(folder.Path() / "JUVL" / "Profile.ini"),
              "[Preferences]\nCheckForUpdates=1\n\n");
    auto profile = zyl::settings::ProfileFile::Instance();
    profile->WriteInt("Generals", "AskEd", -3);
    EXPECT_EQ(profile->GetInt("Generals", "AskEd", 7), -3);
    EXPECT_EQ(profile->GetInt("Generals", "Missing", 7), 7);
    EXPECT_EQ(profile->GetString("Preferences", "CheckForUpdates", "x"), "1");
    // Only the two files: nothing is left behind by the rewrites.
    int files = 0;
    for ([[maybe_unused]] const auto &entry :
         std::filesystem::directory_iterator(folder.Path() / "JUVL"))
        ++files;
    EXPECT_EQ(files, 2); // Profile.ini and its lock
}

TEST_F(SettingsAccess, AProfileThatCannotBeReadIsNeverOverwritten) {
    ASSERT_TRUE(stWriteSettingsValue("Preferences", "Units", "5", true));
    ASSERT_TRUE(stWriteSettingsValue("Preferences", "Zoom", "2", true));
    const std::filesystem::path profile = folder.Path() / "JUVL" / "Profile.ini";
    const std::string before = yvd_test::ReadWholeFile(profile);
    std::filesystem::permissions(profile, std::filesystem::perms::none);
    const yvd_test::ChildResult result = yvd_test::RunAsOtherUser(folder.Path(), [] {
        yvd_test::CapturedMessages messages;
        if (stWriteSettingsValue("Preferences", "Units", "9", true))
            return std::string("the write was reported as done");
        if (messages.shown.size() != 1 ||
            messages.shown[0].second.find("Profile.ini") == std::string::npos)
            return std::string("the failure was not told");
        return std::string();
    });
    EXPECT_EQ(result.failure, "");
    std::filesystem::permissions(profile, std::filesystem::perms::owner_read);
    EXPECT_EQ(yvd_test::ReadWholeFile(profile), before);
}

TEST_F(SettingsAccess, ReadsFallBackToTheProfileOnlyWithoutASettingsFile) {
    ASSERT_TRUE(stWriteSettingsValue("Preferences", "Units", "5", true));
    int value = 0;
    EXPECT_TRUE(stGetIntSetting("Preferences", "Units", value, false, false));
    EXPECT_EQ(value, 5);

    ASSERT_TRUE(stLoadFile(folder.Write("YVD101.INI", "[Display]\nZoom=2\n").string()));
    value = 0;
    EXPECT_FALSE(stGetIntSetting("Preferences", "Units", value, false, false));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(stGetIntSetting("Preferences", "Units", value, false, true));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(stLookupSetting("Display", "Zoom", value));
    EXPECT_EQ(value, 2);
}

TEST_F(SettingsAccess, Colours) {
    stWriteSettingsValue("M", "Big", "300 0 0", false);
    zyl::Color4 colour{1, 2, 3, 9};
    EXPECT_TRUE(stGetColorSetting("M", "Big", colour, false, false));
    EXPECT_EQ(colour, (zyl::Color4{44, 0, 0, 9}));

    colour = zyl::Color4{255, 0, 128, 0};
    EXPECT_TRUE(stGetColorSetting("M", "Out", colour, true, false));
    EXPECT_EQ(stLookupVariable("M", "Out")->value, "255 0 128");

    stWriteSettingsValue("M", "Short", "1 2", false);
    colour = zyl::Color4{7, 7, 7, 7};
    EXPECT_FALSE(stLookupColorSetting("M", "Short", colour));
    EXPECT_EQ(colour, (zyl::Color4{7, 7, 7, 7}));

    int colorRef = static_cast<int>(0xFF000000u | 0x00804020u);
    EXPECT_FALSE(stGetColorRefSetting("M", "Missing", colorRef, false, false));
    EXPECT_EQ(colorRef, 0x00804020);
    EXPECT_TRUE(stGetColorRefSetting("M", "Ref", colorRef, true, false));
    EXPECT_EQ(stLookupVariable("M", "Ref")->value, "32 64 128");
}

TEST_F(SettingsAccess, TextsFlagsAndNumbers) {
    stWriteSettingsValue("M", "Quoted", "\"a \"b\" c\"", false);
    stWriteSettingsValue("M", "Inner", "a \"b\" c", false);
    CString text;
    std::string stdText;
    EXPECT_TRUE(stGetStringSetting("M", "Quoted", text, false, false));
    EXPECT_EQ(text, "a b c");
    EXPECT_TRUE(stGetStdStringSetting("M", "Quoted", stdText, false, false));
    EXPECT_EQ(stdText, "a b c");
    EXPECT_TRUE(stGetStdStringSetting("M", "Inner", stdText, false, false));
    EXPECT_EQ(stdText, "a \"b\" c");
    EXPECT_TRUE(stLookupStringSetting("M", "Inner", text));
    EXPECT_EQ(text, "a b c");

    struct Case {
        const char *text;
        bool result;
        bool flag;
    };
    for (const Case &c : {Case{"2", true, true}, Case{"0", true, false}, Case{"word", false, true},
                          Case{" 12 apples", true, true}}) {
        stWriteSettingsValue("M", "Flag", c.text, false);
        bool flag = true;
        EXPECT_EQ(stLookupBoolSetting("M", "Flag", flag), c.result) << c.text;
        EXPECT_EQ(flag, c.flag) << c.text;
    }
    unsigned char byte = 5;
    EXPECT_TRUE(stGetBoolSetting("M", "Byte", byte, true, false));
    EXPECT_EQ(stLookupVariable("M", "Byte")->value, "5");
    EXPECT_TRUE(stSetBoolSetting("M", "Bool", true));
    EXPECT_EQ(stLookupVariable("M", "Bool")->value, "1");

    int number = 4;
    stWriteSettingsValue("M", "Int", "12 apples", false);
    EXPECT_TRUE(stLookupSetting("M", "Int", number));
    EXPECT_EQ(number, 12);
    stWriteSettingsValue("M", "Int", "apples", false);
    EXPECT_FALSE(stLookupSetting("M", "Int", number));
    EXPECT_EQ(number, 12);
    EXPECT_TRUE(stSetIntSetting("M", "Int", -17));
    EXPECT_EQ(stLookupVariable("M", "Int")->value, "-17");
}

TEST_F(SettingsAccess, DoublesKeepTheFormattersDigits) {
    double value = 1e12;
    EXPECT_TRUE(stGetDoubleSetting("M", "Big", value, true, false));
    EXPECT_EQ(stLookupVariable("M", "Big")->value, "1.0e+012");
    value = 0;
    EXPECT_TRUE(stLookupSettingAlt("M", "Big", value));
    EXPECT_EQ(value, 1e12);

    EXPECT_TRUE(stSetDoubleSetting("M", "Third", 1.0 / 3));
    EXPECT_TRUE(stGetDoubleSetting("M", "Third", value, false, false));
    EXPECT_NE(value, 1.0 / 3);
    EXPECT_NEAR(value, 1.0 / 3, 1e-12);

    stWriteSettingsValue("M", "Word", "abc", false);
    value = 2.5;
    EXPECT_FALSE(stLookupSettingAlt("M", "Word", value));
    EXPECT_EQ(value, 2.5);
    EXPECT_TRUE(stGetDoubleSetting("M", "Reg", value, true, true));
    value = 0;
    EXPECT_TRUE(stGetDoubleSetting("M", "Reg", value, false, true));
    EXPECT_EQ(value, 2.5);
}

TEST_F(SettingsAccess, Fonts) {
    zyl::Font font;
    EXPECT_FALSE(stLookupFontSetting("M", "Missing", font));
    EXPECT_TRUE(zyl::FontRecord::IsStock2(font));

    LOGFONTA description{};
    description.lfHeight = -13;
    description.lfWeight = 700;
    std::snprintf(description.lfFaceName, sizeof description.lfFaceName, "Courier New");
    zyl::FontRecord::SetLogFont(font, description);
    EXPECT_TRUE(stSetFontSetting("M", "Font", font));
    zyl::Font back;
    EXPECT_TRUE(stGetFontSetting("M", "Font", back, false, false));
    EXPECT_TRUE(zyl::FontRecord::IsEqual(back, font));

    stWriteSettingsValue("M", "Broken", "-13 0 0", false);
    EXPECT_FALSE(stGetFontSetting("M", "Broken", back, false, false));
    EXPECT_TRUE(zyl::FontRecord::IsStock2(back));
}

TEST_F(SettingsAccess, AFontTextBeyondAnIntIsUnreadable) {
    const std::string text = "[M]\nf=1e10\n";
    yvd_test::ExpectFuzzRegression("settings", "font-number-1e10", text);
    ASSERT_TRUE(stLoadFile(folder.Write("YVD101.INI", text).string()));
    zyl::Font font = *zyl::GetStockFontRecord1();
    EXPECT_FALSE(stGetFontSetting("M", "f", font, false, false));
    EXPECT_TRUE(zyl::FontRecord::IsStock2(font)) << "the reader's default stays";
}

TEST_F(SettingsAccess, SelectingModules) {
    EXPECT_TRUE(stSettingsHasModule("Anything")); // empty store, no file open
    EXPECT_TRUE(stModules().Empty());

    stWriteSettingsValue("Module-1", "Variable-1", "Value-1", false);
    stWriteSettingsValue("Module-1", "Variable-2", "", false);
    stWriteSettingsValue("Module-1", "Variable-3", "Value-3", false);
    stWriteSettingsValue("Module-2", "Variable-4", "Value-4", false);
    stWriteSettingsValue("Module-2", "Variable-5", "Value-5", false);
    stWriteSettingsValue("Module-2", "Variable-6", "Value-6", false);
    stWriteSettingsValue("Module-1", "Variable-7", "Value-7", false);
    stWriteSettingsValue("Module-1", "Variable-8", "Value-8", false);
    EXPECT_FALSE(stSettingsHasModule("AModule-1"));
    EXPECT_EQ(stFindModule("AModule-1", false), -1);

    const std::string path = (folder.Path() / "out.ini").string();
    ASSERT_NE(stOpenFileForWrite(path), nullptr);
    EXPECT_TRUE(stSettingsHasModule("AModule-1"));
    std::string value;
    for (int i : {1, 3, 7, 8}) {
        const std::string number = std::to_string(i);
        EXPECT_TRUE(stReadSettingsValue(i < 4 || i > 6 ? "Module-1" : "Module-2",
                                        "Variable-" + number, value, false));
        EXPECT_EQ(value, "Value-" + number);
    }
    EXPECT_TRUE(stReadSettingsValue("Module-1", "Variable-2", value, false));
    EXPECT_EQ(value, "");
    stBuildModuleArray(true);
    EXPECT_EQ(stModuleNames.front(), "AModule-1");
    EXPECT_EQ(stModuleValues.front(), "");
    EXPECT_TRUE(stCloseFile());
}

TEST_F(SettingsAccess, InstalledProfileServesTheTemporaryFolderAndTheDialogs) {
    stInstallProfile();
    EXPECT_FALSE(zyl_filesystem::StoredTempDirectorySetting().has_value());
    ASSERT_TRUE(stWriteSettingsValue("Miscellaneous", "SystemTempDirectory", "/var/tmp/", true));
    EXPECT_EQ(zyl_filesystem::StoredTempDirectorySetting(),
              std::optional<std::string>("/var/tmp/"));
    zyl::settings::WriteProfileInt("Dialogs", "Left", 120);
    int left = 0;
    EXPECT_TRUE(stGetIntSetting("Dialogs", "Left", left, false, true));
    EXPECT_EQ(left, 120);
    zyl_filesystem::StoredTempDirectorySetting = nullptr;
}

TEST(SettingsClamp, NumbersAndEnumerations) {
    EXPECT_EQ(stClamp(12.0, 1.0, 10.0), 10.0);
    EXPECT_EQ(stClamp(0.5, 1.0, 10.0), 1.0);
    EXPECT_EQ(stClamp(4.0, 1.0, 10.0), 4.0);
    enum Level { Zero = 0, One = 1, Two = 2, Three = 3, Four = 4 };
    EXPECT_EQ(stClamp(Four, One, Three), Three);
    EXPECT_EQ(stClamp(Zero, One, Three), One);
    EXPECT_EQ(stClamp(Two, One, Three), Two);
}

} // namespace
