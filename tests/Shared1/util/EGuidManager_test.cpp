#include "Shared1/util/EGuidManager.h"
#include "shared/general/gnStringToGuid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

bool Same(const GUID &a, const GUID &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

const char *const kText = "12D651B9-9B68-4a7a-B370-2739DD6751E9";

// Records what the modify signal announces.
struct Listener {
    explicit Listener(zyl::EGuidManager &manager)
        : connection(manager.ModifySignalObject().connect(
              [this](zyl::EGuidManager::Modify_enum kind, const GUID &guid) {
                  calls.emplace_back(kind, guid);
              })) {}
    boost::signals2::scoped_connection connection;
    std::vector<std::pair<zyl::EGuidManager::Modify_enum, GUID>> calls;
};

TEST(GuidText, Parsing) {
    GUID guid{};
    EXPECT_FALSE(gnStringToGuid("", guid));
    EXPECT_FALSE(gnStringToGuid("12D651B9", guid));
    EXPECT_FALSE(gnStringToGuid(nullptr, guid));
    EXPECT_FALSE(gnStringToGuid("12D651B9-9B68-4a7a-B370-2739DD6751EX", guid));
    EXPECT_TRUE(Same(guid, GUID{}));
    ASSERT_TRUE(gnStringToGuid(kText, guid));
    EXPECT_EQ(guid.Data1, 0x12D651B9u);
    EXPECT_EQ(guid.Data2, 0x9B68u);
    EXPECT_EQ(guid.Data3, 0x4a7au);
    EXPECT_EQ(guid.Data4[0], 0xB3);
    EXPECT_EQ(guid.Data4[7], 0xE9);
    for (const std::string &text :
         {std::string("{") + kText + "}", std::string("{{") + kText, std::string(kText) + "xyz",
          std::string("12d651b9-9b68-4A7A-b370-2739dd6751e9")}) {
        GUID other{};
        EXPECT_TRUE(gnStringToGuidStd(text, other)) << text;
        EXPECT_TRUE(Same(other, guid)) << text;
    }
    EXPECT_TRUE(Same(gnGuidFromString(kText), guid));
    EXPECT_TRUE(Same(gnGuidFromStringStd(kText), guid));
}

TEST(EGuidManager, CreatesOnRequestAndWritesText) {
    zyl::EGuidManager manager;
    Listener listener(manager);
    EXPECT_FALSE(manager.HasGuid());
    const CString text = manager.ToString();
    EXPECT_TRUE(manager.HasGuid());
    EXPECT_EQ(text.GetLength(), 36);
    EXPECT_EQ(manager.ToString(), text);
    GUID parsed{};
    ASSERT_TRUE(gnStringToGuid(text.GetString(), parsed));
    EXPECT_TRUE(Same(parsed, manager.GetGuid()));
    EXPECT_TRUE(listener.calls.empty());

    zyl::EGuidManager other;
    EXPECT_FALSE(Same(other.GetGuid(), manager.GetGuid()));
}

TEST(EGuidManager, SignalsBeforeChanges) {
    const GUID first = gnGuidFromString(kText);
    const GUID second = gnGuidFromString("00000000-0000-0000-0000-000000000001");
    zyl::EGuidManager manager;
    Listener listener(manager);
    manager.SetGuid(first);
    EXPECT_TRUE(listener.calls.empty());
    manager.SetGuid(first);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].first, zyl::EGuidManager::GUID_CHANGED);
    EXPECT_TRUE(Same(listener.calls[0].second, first));

    EXPECT_FALSE(manager.SetFromString("not a guid"));
    EXPECT_EQ(listener.calls.size(), 1u);
    EXPECT_TRUE(Same(manager.GetGuid(), first));
    EXPECT_TRUE(manager.SetFromString("{00000000-0000-0000-0000-000000000001}"));
    EXPECT_EQ(listener.calls.size(), 2u);
    EXPECT_TRUE(Same(manager.GetGuid(), second));

    zyl::EGuidManager empty;
    manager = empty;
    ASSERT_EQ(listener.calls.size(), 3u);
    EXPECT_EQ(listener.calls[2].first, zyl::EGuidManager::GUID_DELETED);
    EXPECT_TRUE(Same(listener.calls[2].second, second));
    EXPECT_FALSE(manager.HasGuid());
    manager.ClearGuid();
    EXPECT_EQ(listener.calls.size(), 3u);

    zyl::EGuidManager holder;
    holder.SetGuid(first);
    manager = holder;
    EXPECT_EQ(listener.calls.size(), 3u);
    EXPECT_TRUE(Same(manager.GetGuid(), first));

    zyl::EGuidManager fresh;
    EXPECT_FALSE(fresh.SetFromString(""));
    EXPECT_FALSE(fresh.HasGuid());
}

TEST(EGuidManager, DestructionAnnouncesTheHeldGuid) {
    std::vector<zyl::EGuidManager::Modify_enum> kinds;
    const auto record = [&](zyl::EGuidManager::Modify_enum kind, const GUID &) {
        kinds.push_back(kind);
    };
    {
        zyl::EGuidManager manager;
        manager.ModifySignalObject().connect(record);
    }
    EXPECT_TRUE(kinds.empty());
    {
        zyl::EGuidManager manager;
        manager.ModifySignalObject().connect(record);
        manager.GetGuid();
    }
    EXPECT_EQ(kinds, std::vector{zyl::EGuidManager::GUID_DELETED});
}

} // namespace
