#include "source/Main/frameAddRecentFile.h"

#include "shared/mfc/AppServices.h"
#include "shared/mfc/FrameMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(frameAddRecentFile, JoinsThePrefixOnlyWhenTheTextsDiffer) {
    struct Sent {
        int message;
        std::string path;
        bool operator==(const Sent &) const = default;
    };
    std::vector<Sent> sent;
    FrameMessageHook() = [&sent](int message, std::intptr_t wParam, std::intptr_t) {
        sent.push_back({message, message == frame_messages::kAddRecentFile
                                     ? *reinterpret_cast<const std::string *>(wParam)
                                     : std::string()});
        return std::intptr_t(0);
    };
    struct Case {
        std::string file, prefix;
        std::vector<Sent> sent;
    };
    const Case cases[] = {
        {"basin.yvd", "/projects/", {{1085, ""}, {1084, "/projects/basin.yvd"}}},
        {"/projects/basin.yvd", "/projects/basin.yvd", {{1085, ""}, {1084, "/projects/basin.yvd"}}},
        {"basin.yvd", "", {{1085, ""}, {1084, "basin.yvd"}}},
        {"", "", {}},
    };
    for (const Case &c : cases) {
        sent.clear();
        frameAddRecentFile(c.file, c.prefix);
        EXPECT_EQ(sent, c.sent) << c.file << " | " << c.prefix;
    }
    FrameMessageHook() = nullptr;
}
