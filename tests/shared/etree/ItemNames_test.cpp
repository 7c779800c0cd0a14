#include "shared/etree/ItemNames.h"

#include "shared/general/gen_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NameCase {
    std::string typed;
    std::string cleaned;
    int removed;
    bool valid;
};

TEST(ItemNames, RemovesTheNineCharactersAndRefusesBlankNames) {
    const std::vector<NameCase> cases = {
        {"a/b", "ab", 1, true},
        {"plain name", "plain name", 0, true},
        {"/\\!*?\"<>|x", "x", 9, true},
        {"  left", "  left", 0, true},
    };
    for (const NameCase &c : cases) {
        std::string name = c.typed;
        EXPECT_EQ(ProjectTree::RemoveInvalidNameChars(name), c.removed) << c.typed;
        EXPECT_EQ(name, c.cleaned);
        name = c.typed;
        EXPECT_EQ(ProjectTree::ValidateName(name), c.valid) << c.typed;
        EXPECT_EQ(name, c.cleaned);
    }
    for (std::string name : {"/*?", "   ", "| |"}) {
        EXPECT_FALSE(ProjectTree::ValidateName(name));
        EXPECT_EQ(name.size(), 36u) << "a blank name becomes a GUID text";
    }
}

TEST(ItemNames, WarningsShowTheCharactersInFiveLines) {
    std::vector<std::pair<int, std::string>> shown;
    gnGetMessageHooks().showMessage = [&](int kind, const std::string &text) {
        shown.emplace_back(kind, text);
    };
    ProjectTree::WarnInvalidCharsRemoved();
    ProjectTree::WarnNameAllInvalid();
    gnGetMessageHooks().showMessage = nullptr;
    const std::string row = "/  \\  !  *  ?  \"  <  >  |";
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0],
              std::make_pair(2, "You have entered one or more of the following invalid "
                                "characters:\n\n" +
                                    std::string(30, ' ') + row + "\n\n" + std::string(21, ' ') +
                                    "All invalid characters will be removed"));
    EXPECT_EQ(shown[1],
              std::make_pair(2, "   The entire name is composed of the following invalid "
                                "characters:\n\n" +
                                    std::string(24, ' ') + row + "\n\n" + std::string(18, ' ') +
                                    "Please provide a different entry"));
}

} // namespace
