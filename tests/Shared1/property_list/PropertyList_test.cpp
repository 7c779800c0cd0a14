#include "Shared1/property_list/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

using zyl::PropertyList;

namespace {

struct UserValue {
    int m_num = 0;
    std::string m_text;
};

} // namespace

TEST(PropertyList, ValuesComeBackOnlyAsTheirOwnType) {
    PropertyList list;
    EXPECT_TRUE(list.Add("prop1", std::string("prop1String")));
    EXPECT_TRUE(list.Add("prop2", std::string("prop2String")));
    EXPECT_TRUE(list.Add("int1", 5));
    EXPECT_TRUE(list.Add("double1", 0.5));
    EXPECT_TRUE(list.Add("Test", UserValue{1, "the string"}));
    EXPECT_EQ(list.NumProperties(), 5);

    ASSERT_NE(list.Get<std::string>("prop1"), nullptr);
    EXPECT_EQ(*list.Get<std::string>("prop1"), "prop1String");
    EXPECT_EQ(*list.Get<std::string>("prop2"), "prop2String");
    EXPECT_EQ(*list.Get<int>("int1"), 5);
    EXPECT_EQ(*list.Get<double>("double1"), 0.5);
    const UserValue *user = list.Get<UserValue>("Test");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->m_num, 1);
    EXPECT_EQ(user->m_text, "the string");

    EXPECT_EQ(list.Get<int>("prop1"), nullptr);
    EXPECT_TRUE(list.HasProperty("prop1"));
    EXPECT_EQ(list.Get<double>("int1"), nullptr);
    EXPECT_EQ(list.Get<int>("double1"), nullptr);
    EXPECT_FALSE(list.HasProperty("garb"));
    EXPECT_EQ(list.Get<int>("garb"), nullptr);
    EXPECT_FALSE(list.HasProperty("PROP1"));

    EXPECT_FALSE(list.Add("prop1", std::string("should fail")));
    EXPECT_FALSE(list.Add("prop1", 7));
    EXPECT_EQ(list.NumProperties(), 5);
    EXPECT_EQ(*list.Get<std::string>("prop1"), "prop1String");

    *list.Get<int>("int1") = 6;
    EXPECT_EQ(*list.Get<int>("int1"), 6);
}

TEST(PropertyList, RemoveAndClear) {
    PropertyList list;
    list.Add("propA", 123);
    list.RemoveProperty("propA");
    EXPECT_FALSE(list.HasProperty("propA"));
    EXPECT_EQ(list.Get<int>("propA"), nullptr);

    list.Add("propA", 123);
    list.Add("propB", 456);
    list.RemoveProperty("propA");
    EXPECT_EQ(*list.Get<int>("propB"), 456);
    EXPECT_EQ(list.NumProperties(), 1);
    list.RemoveProperty("propB");
    EXPECT_EQ(list.NumProperties(), 0);

    list.Add("propA", 123);
    list.RemoveProperty("fakeprop");
    EXPECT_EQ(list.NumProperties(), 1);
    EXPECT_EQ(*list.Get<int>("propA"), 123);
    list.Clear();
    EXPECT_EQ(list.NumProperties(), 0);
    EXPECT_FALSE(list.HasProperty("propA"));
}

TEST(PropertyList, RenameKeepsValueAndRefusesTakenNames) {
    PropertyList list;
    list.Add("propA", 123);
    EXPECT_TRUE(list.RenameProperty("propA", "propB"));
    EXPECT_EQ(list.NumProperties(), 1);
    EXPECT_FALSE(list.HasProperty("propA"));
    EXPECT_EQ(*list.Get<int>("propB"), 123);

    list.Add("propA", 321);
    EXPECT_EQ(list.NumProperties(), 2);
    EXPECT_TRUE(list.RenameProperty("propA", "propC"));
    EXPECT_TRUE(list.HasProperty("propB") && list.HasProperty("propC"));
    EXPECT_EQ(list.NumProperties(), 2);
    EXPECT_FALSE(list.RenameProperty("propB", "propC"));
    EXPECT_EQ(*list.Get<int>("propB"), 123);
    EXPECT_EQ(*list.Get<int>("propC"), 321);
    EXPECT_FALSE(list.RenameProperty("fakeprop", "fakeprop2"));
    EXPECT_FALSE(list.RenameProperty("propB", "propB"));
    EXPECT_FALSE(list.HasProperty("fakeprop2"));
}

TEST(PropertyList, ChangeValueReplacesTypeButAddsNothing) {
    PropertyList list;
    list.Add("propA", 123);
    list.ChangeValue("propA", 456);
    EXPECT_EQ(*list.Get<int>("propA"), 456);
    EXPECT_EQ(list.NumProperties(), 1);
    list.ChangeValue("propA", std::string("blah"));
    EXPECT_EQ(list.Get<int>("propA"), nullptr);
    EXPECT_EQ(*list.Get<std::string>("propA"), "blah");

    list.ChangeValue("propA", 123);
    list.Add("propB", 456);
    list.ChangeValue("propA", 321);
    EXPECT_EQ(*list.Get<int>("propB"), 456);
    list.ChangeValue("propC", 789);
    EXPECT_EQ(list.NumProperties(), 2);
    EXPECT_FALSE(list.HasProperty("propC"));

    PropertyList other;
    other.AddOrChange("propA", 123);
    EXPECT_EQ(other.NumProperties(), 1);
    EXPECT_EQ(*other.Get<int>("propA"), 123);
    other.AddOrChange("propA", 456);
    EXPECT_EQ(other.NumProperties(), 1);
    EXPECT_EQ(*other.Get<int>("propA"), 456);
}
