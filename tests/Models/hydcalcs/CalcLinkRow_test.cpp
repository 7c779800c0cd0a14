#include "Models/hydcalcs/CalcLinkRow.h"

#include "Shared1/util/EGuidHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HydCalcs::EHydCalcs;
using TarnwickProject::ECalcLinkRow;
using TarnwickProject::ETarnwickProject;
using TarnwickProject::GetProject;

class CalcLinkRowTest : public ::testing::Test {
  protected:
    void SetUp() override { GetProject() = ETarnwickProject(); }
    void TearDown() override { GetProject() = ETarnwickProject(); }

    std::vector<std::string> Names(const ECalcLinkRow &row, int &selected) const {
        std::vector<std::string> names;
        selected = row.CalcNames(names);
        return names;
    }

    zyl::EGuidHolder holder;
    ECalcLinkRow weir{EHydCalcs::WEIR, &ETarnwickProject::AddWeirCalc, holder};
};

TEST_F(CalcLinkRowTest, TurningOnLinksANewCalculatorUnlessTheLinkedOneExists) {
    GetProject().AddCurbCalc();
    weir.SetOn(true);
    int selected = -1;
    EXPECT_EQ(Names(weir, selected), std::vector<std::string>{"Weir"});
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(GetProject().m_currentCalc, 1);

    weir.SetOn(false);
    weir.SetOn(true);
    EXPECT_EQ(TarnwickProject::GetCalcsOfKind(EHydCalcs::WEIR).size(), 1u)
        << "the same calculator comes back";

    GUID linked{};
    ASSERT_TRUE(holder.GetGuid(linked));
    GetProject().RemoveCalcByGuid(linked);
    weir.SetOn(true);
    EXPECT_EQ(Names(weir, selected), std::vector<std::string>{"Weir"})
        << "a link to a deleted calculator is repaired";
    EXPECT_EQ(selected, 0);
}

TEST_F(CalcLinkRowTest, NewCalculatorsTakeUniqueNamesAndDeletingMovesTheLink) {
    weir.SetOn(true);
    weir.AddCalc();
    weir.AddCalc();
    int selected = -1;
    EXPECT_EQ(Names(weir, selected), (std::vector<std::string>{"Weir", "Weir 2", "Weir 3"}));
    EXPECT_EQ(selected, 2);
    weir.DeleteCalc();
    EXPECT_EQ(Names(weir, selected), (std::vector<std::string>{"Weir", "Weir 2"}));
    EXPECT_EQ(selected, 1) << "a later one moves to the one before";
    weir.SelectCalc(0);
    weir.DeleteCalc();
    EXPECT_EQ(Names(weir, selected), std::vector<std::string>{"Weir 2"});
    EXPECT_EQ(selected, 0) << "the first moves to the second";
    weir.DeleteCalc();
    EXPECT_FALSE(holder.HasGuid()) << "the only one clears the link";
    EXPECT_TRUE(GetProject().m_calcs.empty());
    weir.SelectCalc(5);
    EXPECT_FALSE(holder.HasGuid());
}

TEST_F(CalcLinkRowTest, RenamingNeedsALinkAndOffRowsClearOnlyWhenAsked) {
    EXPECT_FALSE(weir.RenameCalc("ignored"));
    EXPECT_TRUE(GetProject().m_calcs.empty());
    weir.SetOn(true);
    EXPECT_TRUE(weir.RenameCalc(""));
    EXPECT_EQ(GetProject().m_calcs.front()->GetName(), "");
    weir.ClearIfOff();
    EXPECT_TRUE(holder.HasGuid());
    weir.SetOn(false);
    EXPECT_TRUE(holder.HasGuid());
    weir.ClearIfOff();
    EXPECT_FALSE(holder.HasGuid());
}

TEST(EGuidHolder, HoldsTheParsedGuidOrNone) {
    zyl::EGuidHolder holder;
    GUID guid{};
    EXPECT_FALSE(holder.GetGuid(guid));
    EXPECT_TRUE(holder.SetFromString("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));
    const zyl::EGuidHolder copy = holder;
    ASSERT_TRUE(copy.GetGuid(guid));
    EXPECT_EQ(guid.Data1, 0x0f1e2d3cu);
    EXPECT_FALSE(holder.SetFromString("not a guid"));
    EXPECT_TRUE(holder.HasGuid()) << "text without a GUID changes nothing";
    EXPECT_TRUE(holder.SetFromString(""));
    EXPECT_FALSE(holder.HasGuid());
}

} // namespace
