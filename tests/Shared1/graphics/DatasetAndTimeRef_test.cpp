#include "Shared1/graphics/DatasetAndTimeRef.h"

#include <gtest/gtest.h>

namespace {

// Only the identity of a dataset is compared, so any distinct address serves
// as one; the stand-in is never dereferenced.
std::shared_ptr<zyl::EDataSet> DatasetStandIn(const std::shared_ptr<int> &owner) {
    return std::shared_ptr<zyl::EDataSet>(owner, reinterpret_cast<zyl::EDataSet *>(owner.get()));
}

zyl::DatasetAndTimeRef TimeReference(int selector, double valueA, double valueB, int intA = 0,
                                     int intB = 0) {
    zyl::DatasetAndTimeRef reference;
    reference.Fields().selector = selector;
    reference.Fields().valueA = valueA;
    reference.Fields().valueB = valueB;
    reference.Fields().intA = intA;
    reference.Fields().intB = intB;
    return reference;
}

} // namespace

TEST(DatasetAndTimeRef, DefaultsAreEqual) {
    const zyl::DatasetAndTimeRef first, second;
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first != second);
    EXPECT_EQ(first.Fields().selector, 1);
    EXPECT_FALSE(first.Fields().flag);
    EXPECT_TRUE(first.Fields().dataset.expired());
}

TEST(DatasetAndTimeRef, ValuesCompareWithinTheToleranceOfTheSelectedField) {
    struct Case {
        zyl::DatasetAndTimeRef a, b;
        bool equal;
    };
    const Case cases[] = {
        {TimeReference(1, 0, 1.0), TimeReference(1, 0, 1.0000001), true},
        {TimeReference(1, 0, 1.0), TimeReference(1, 0, 1.0000002), false},
        {TimeReference(1, 0, 1.0), TimeReference(1, 5, 1.0), true},     // valueA ignored
        {TimeReference(0, 2.0, 1.0), TimeReference(0, 2.0, 7.0), true}, // valueB ignored
        {TimeReference(0, 2.0, 1.0), TimeReference(0, 2.0000002, 1.0), false},
        {TimeReference(0, 2.0, 1.0, 1, 2), TimeReference(0, 2.0, 1.0, 3, 4), true},
        {TimeReference(1, 0, 1.0, 1, 2), TimeReference(1, 0, 1.0, 3, 4), true},
        {TimeReference(0, 0, 0), TimeReference(1, 0, 0), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    zyl::DatasetAndTimeRef flagged;
    flagged.Fields().flag = true;
    EXPECT_NE(flagged, zyl::DatasetAndTimeRef());
}

TEST(DatasetAndTimeRef, DatasetsCompareByTheObjectTheyName) {
    auto owner = std::make_shared<int>(1);
    auto otherOwner = std::make_shared<int>(2);
    zyl::DatasetAndTimeRef a, b;
    a.Fields().dataset = DatasetStandIn(owner);
    EXPECT_NE(a, b);
    b.Fields().dataset = DatasetStandIn(owner);
    EXPECT_EQ(a, b);
    b.Fields().dataset = DatasetStandIn(otherOwner);
    EXPECT_NE(a, b);
    // Once both datasets are gone the references name the same nothing.
    owner.reset();
    otherOwner.reset();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, zyl::DatasetAndTimeRef());
}

TEST(DatasetAndTimeRef, ACopyIsIndependentOfItsSource) {
    auto owner = std::make_shared<int>(1);
    zyl::DatasetAndTimeRef source = TimeReference(0, 3.0, 4.0, 5, 6);
    source.Fields().dataset = DatasetStandIn(owner);
    source.Fields().flag = true;

    zyl::DatasetAndTimeRef assigned;
    assigned = source;
    zyl::DatasetAndTimeRef constructed(source);
    for (const zyl::DatasetAndTimeRef *copy : {&assigned, &constructed}) {
        EXPECT_EQ(*copy, source);
        EXPECT_EQ(copy->Fields().intA, 5);
        EXPECT_EQ(copy->Fields().intB, 6);
        EXPECT_EQ(copy->Fields().dataset.lock(), source.Fields().dataset.lock());
    }

    source.Fields().valueA = 9.0;
    source.Fields().flag = false;
    source.Fields().dataset.reset();
    for (const zyl::DatasetAndTimeRef *copy : {&assigned, &constructed}) {
        EXPECT_EQ(copy->Fields().valueA, 3.0);
        EXPECT_TRUE(copy->Fields().flag);
        EXPECT_FALSE(copy->Fields().dataset.expired());
        EXPECT_NE(*copy, source);
    }
}
