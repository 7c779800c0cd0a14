#include "shared/datasets/DataCalculatorDatasets.h"
#include "shared/datasets/DataCalculatorFunctionList.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "shared/general/gen_messages.h"
#include "source/Main/frameCurrentModule.h"
#include "source/terrain/tin/vertexset.h"

#include "../../support/DatasetFixtures.h"
#include "../../support/DsMemoryList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using DsRows = std::vector<std::vector<float>>;
using DsFlagRows = std::vector<std::vector<unsigned char>>;

// The in-memory list that the benchmark uses.
class DsMemoryLists {
  public:
    dscalclist &Calculator() { return m_list; }
    void Add(const std::string &name, const DsRows &values, const std::vector<double> &times,
             const DsFlagRows &activity = {}) {
        yvd_test::DsMemoryDataSet &dataset = m_list.Add(name, values, times);
        if (!activity.empty())
            dataset.activity = activity;
    }
    size_t Size() const { return m_list.Size(); }
    static std::string Name(zyl::EDataSet *d) { return yvd_test::DsMemoryList::Of(d).name; }
    static DsRows Values(zyl::EDataSet *d) { return yvd_test::DsMemoryList::Of(d).values; }
    static DsFlagRows Activity(zyl::EDataSet *d) { return yvd_test::DsMemoryList::Of(d).activity; }
    static std::vector<float> Minima(zyl::EDataSet *d) {
        return yvd_test::DsMemoryList::Of(d).minima;
    }
    static std::vector<float> Maxima(zyl::EDataSet *d) {
        return yvd_test::DsMemoryList::Of(d).maxima;
    }
    zyl::EDataSet *Outside() { return yvd_test::DsMemoryList::Handle(m_outside); }

  private:
    yvd_test::DsMemoryList m_list;
    yvd_test::DsMemoryDataSet m_outside;
};

// The program's list: the scalar datasets of a TIN's vertices, each step in
// the dataset's binary file.
class DsFunctionLists {
  public:
    ~DsFunctionLists() { fnDeleteAllFunctions(&m_vertices.scalarDatasets); }
    dscalclist &Calculator() { return m_calculator; }
    void Add(const std::string &name, const DsRows &values, const std::vector<double> &times,
             const DsFlagRows &activity = {}) {
        functionrec *dataset =
            fnNewFunction(&m_vertices.scalarDatasets, zyl::ETreeItem::TIFUNC, m_tin.get(), 0);
        ASSERT_NE(dataset, nullptr);
        dataset->SetName(name);
        std::vector<yvd_test::StepValues> steps;
        for (size_t k = 0; k < values.size(); ++k)
            steps.push_back(
                {times[k], values[k], activity.empty() ? DsFlagRows::value_type{} : activity[k]});
        yvd_test::WriteDatasetSteps(*dataset, steps);
    }
    size_t Size() const { return static_cast<size_t>(m_vertices.scalarDatasets.GetCount()); }
    static std::string Name(zyl::EDataSet *d) { return d->GetNameStd(); }
    static DsRows Values(zyl::EDataSet *d) {
        DsRows rows;
        ForEachStep(d, [&rows](std::vector<float> &values, DsFlagRows::value_type &) {
            rows.push_back(values);
        });
        return rows;
    }
    static DsFlagRows Activity(zyl::EDataSet *d) {
        DsFlagRows rows;
        ForEachStep(d, [&rows](std::vector<float> &, DsFlagRows::value_type &flags) {
            rows.push_back(flags);
        });
        return rows;
    }
    static std::vector<float> Minima(zyl::EDataSet *d) {
        return Ranges(d, [d](int k) { return d->GetTimeStepMin(k); });
    }
    static std::vector<float> Maxima(zyl::EDataSet *d) {
        return Ranges(d, [d](int k) { return d->GetTimeStepMax(k); });
    }
    zyl::EDataSet *Outside() { return &m_outside; }

  private:
    template <class Each> static void ForEachStep(zyl::EDataSet *d, Each &&each) {
        const int count = 3;
        for (int k = 0; k < d->GetNumTimeSteps(); ++k) {
            std::vector<float> values;
            DsFlagRows::value_type flags;
            EXPECT_TRUE(d->GetValues(k, values, flags, &count, &count)) << k;
            each(values, flags);
        }
    }
    template <class Of> static std::vector<float> Ranges(zyl::EDataSet *d, Of &&of) {
        std::vector<float> ranges;
        for (int k = 0; k < d->GetNumTimeSteps(); ++k)
            ranges.push_back(static_cast<float>(of(k)));
        return ranges;
    }

    vertexset m_vertices;
    std::unique_ptr<zyl::ETreeItem> m_tin =
        std::make_unique<zyl::ETreeItem>(zyl::ETreeItem::TITIN, 0);
    dscalcfunctionlist m_calculator{m_vertices.scalarDatasets};
    functionrec m_outside;
};

template <class Lists> class DataCalculatorDatasetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gnGetMessageHooks().showMessage = [this](int, const std::string &text) {
            m_messages.push_back(text);
        };
        m_lists.Add("d1", {{1, -4, 0}, {2, 4, 9}, {6, 1, 1}}, {0, 1, 2});
        m_lists.Add("d2", {{10, 10, 10}, {20, 20, 20}, {30, 30, 30}}, {0, 1, 2});
    }
    void TearDown() override { gnGetMessageHooks().showMessage = nullptr; }
    // The result, or none with the error.
    zyl::EDataSet *Result(const char *expression, std::string &error) {
        zyl::EDataSet *result = nullptr;
        dsComputeDataSet(error, &result, expression, "result", m_lists.Calculator(), 3, 3);
        if (!error.empty() || !result)
            return nullptr;
        EXPECT_EQ(Lists::Name(result), "result");
        return result;
    }
    DsRows Compute(const char *expression) {
        std::string error;
        zyl::EDataSet *result = Result(expression, error);
        EXPECT_EQ(error, "") << expression;
        return result ? Lists::Values(result) : DsRows{};
    }

    Lists m_lists;
    std::vector<std::string> m_messages;
};

using DsListKinds = ::testing::Types<DsMemoryLists, DsFunctionLists>;
TYPED_TEST_SUITE(DataCalculatorDatasetsTest, DsListKinds);

TYPED_TEST(DataCalculatorDatasetsTest, ExpressionsOverDatasets) {
    const struct {
        const char *expression;
        DsRows values;
    } cases[] = {
        {"5", {{5, 5, 5}}},
        {"d1", {{1, -4, 0}, {2, 4, 9}, {6, 1, 1}}},
        {"(d1)", {{1, -4, 0}, {2, 4, 9}, {6, 1, 1}}},
        {"d1+d2", {{11, 6, 10}, {22, 24, 29}, {36, 31, 31}}},
        {"d1+abs(d2)", {{11, 6, 10}, {22, 24, 29}, {36, 31, 31}}},
        {"d1+d2:2", {{21, 16, 20}, {22, 24, 29}, {26, 21, 21}}},
        {"d1:2*2", {{4, 8, 18}}},
        {"2*-d1", {{-2, 8, 0}, {-4, -8, -18}, {-12, -2, -2}}},
        {"abs-d1+1", {{2, 5, 1}, {3, 5, 10}, {7, 2, 2}}},
        {"sqrt(d1:1)", {{1, 0, 0}}},
        {"ln(d1:1)", {{0, 0, 0}}},
        {"d1:1/0", {{1e6, -4e6, 0}}},
        {"10-d1:1", {{9, 14, 10}}},
        {"avg(d1)", {{3, 1.0f / 3, 10.0f / 3}}},
        {"min(d1)", {{1, -4, 0}}},
        {"max(d1)", {{6, 4, 9}}},
        {"min(d1, 3)", {{1, -4, 0}, {2, 3, 3}, {3, 1, 1}}},
        {"trunc(d1, 0, 5)", {{1, 0, 0}, {2, 4, 5}, {5, 1, 1}}},
    };
    for (const auto &c : cases) {
        const DsRows values = this->Compute(c.expression);
        ASSERT_EQ(values.size(), c.values.size()) << c.expression;
        for (size_t k = 0; k < values.size(); ++k)
            for (size_t i = 0; i < values[k].size(); ++i)
                EXPECT_NEAR(values[k][i], c.values[k][i], 1e-3) << c.expression << " " << k;
        // Only the two sources and the results so far stay: no intermediates.
        EXPECT_EQ(this->m_lists.Size(), 2 + (&c - cases) + 1u) << c.expression;
    }
    // (d1) copied, not renamed
    EXPECT_EQ(TypeParam::Name(this->m_lists.Calculator().First()), "d1");
}

TYPED_TEST(DataCalculatorDatasetsTest, RefusalsLeaveNoIntermediates) {
    this->m_lists.Add("d3", {{1, 1, 1}, {2, 2, 2}}, {0, 1});
    this->m_lists.Add("d4", {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {0, 1, 2.5});
    const struct {
        const char *expression;
        const char *message;
        const char *box;
    } cases[] = {
        {"abs(d1)+d3", "Error: problem with dataset operation.",
         "Error: Time steps in datasets do not match."},
        {"abs(d1)+d4", "Error: problem with dataset operation.",
         "Error: Time steps in datasets do not match."},
        {"min(d1:2)", "Error: problem with dataset timestep operation.",
         "Error: There are no time steps in the dataset."},
        {"abs(d1):9*2", "Error: problem with dataset operation.", ""},
        {"1,2", "Error: expected a single result from expression.", ""},
    };
    for (const auto &c : cases) {
        this->m_messages.clear();
        std::string error;
        this->Result(c.expression, error);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.expression << "\n" << error;
        EXPECT_EQ(this->m_messages.empty() ? "" : this->m_messages.front(), c.box) << c.expression;
        EXPECT_EQ(this->m_lists.Size(), 4u) << c.expression;
    }
}

TYPED_TEST(DataCalculatorDatasetsTest, DatasetsAreNamedByTheirPosition) {
    dscalclist &list = this->m_lists.Calculator();
    EXPECT_EQ(dsFormatExpressionText(list, list.First()), "d1");
    EXPECT_EQ(dsFormatExpressionText(list, list.Next(list.First())), "d2");
    EXPECT_EQ(dsFormatExpressionText(list, this->m_lists.Outside()), "d3");
}

TYPED_TEST(DataCalculatorDatasetsTest, InactivePositionsDoNotCount) {
    this->m_lists.Add("d3", {{5, 7, 9}}, {0}, {{1, 0, 1}});
    this->m_lists.Add("d4", {{1, 1, 1}}, {0}, {{0, 1, 1}});
    std::string error;
    zyl::EDataSet *sum = this->Result("d3+d4", error);
    ASSERT_EQ(error, "");
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(TypeParam::Values(sum), (DsRows{{0, 0, 10}}));
    EXPECT_EQ(TypeParam::Activity(sum), (DsFlagRows{{0, 0, 1}}));
    EXPECT_EQ(TypeParam::Minima(sum), std::vector<float>{10});
    EXPECT_EQ(TypeParam::Maxima(sum), std::vector<float>{10});
}

TEST(DataCalculatorModule, ResultsAreFiledForTheCurrentModule) {
    yvd_test::DsMemoryList list;
    list.Add("d1", {{1, 2, 3}});
    zyl::EDataSet *result = nullptr;
    std::string error;
    frameCurrentModuleHook() = [] { return 4; };
    dsComputeDataSet(error, &result, "d1*2", "twice", list, 3, 3);
    frameCurrentModuleHook() = nullptr;
    ASSERT_EQ(error, "");
    EXPECT_EQ(yvd_test::DsMemoryList::Of(result).module, 4);
}

// The real list places a result of two datasets below their common parent and
// keeps the times of the steps.
TEST(DataCalculatorFunctionList, ResultsKeepTheParentAndTheTimes) {
    DsFunctionLists lists;
    lists.Add("d1", {{1, 2, 3}, {4, 5, 6}}, {3600, 7200});
    lists.Add("d2", {{1, 1, 1}, {2, 2, 2}}, {3600, 7200});
    zyl::EDataSet *result = nullptr;
    std::string error;
    dsComputeDataSet(error, &result, "d1-d2", "difference", lists.Calculator(), 3, 3);
    ASSERT_EQ(error, "");
    ASSERT_NE(result, nullptr);
    const auto *difference = static_cast<functionrec *>(result);
    const auto *first = static_cast<functionrec *>(lists.Calculator().First());
    ASSERT_NE(difference->treeItem, nullptr);
    EXPECT_EQ(difference->treeItem->GetParent(), first->treeItem->GetParent());
    EXPECT_EQ(difference->treeItem->GetName(), "difference");
    std::vector<double> times;
    difference->GetTimes(times);
    EXPECT_EQ(times, (std::vector<double>{3600, 7200}));
    EXPECT_EQ(DsFunctionLists::Values(result), (DsRows{{0, 1, 2}, {2, 3, 4}}));
}

} // namespace
