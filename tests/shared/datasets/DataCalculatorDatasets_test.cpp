#include "shared/datasets/DataCalculatorDatasets.h"
#include "shared/general/gen_messages.h"
#include "source/Main/frameCurrentModule.h"

#include "../../support/DsMemoryList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DataCalculatorDatasetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gnGetMessageHooks().showMessage = [this](int, const std::string &text) {
            m_messages.push_back(text);
        };
        m_list.Add("d1", {{1, -4, 0}, {2, 4, 9}, {6, 1, 1}}, {0, 1, 2});
        m_list.Add("d2", {{10, 10, 10}, {20, 20, 20}, {30, 30, 30}}, {0, 1, 2});
    }
    void TearDown() override { gnGetMessageHooks().showMessage = nullptr; }
    // The values of the result, or the error.
    std::vector<std::vector<float>> Compute(const char *expression, std::string &error) {
        zyl::EDataSet *result = nullptr;
        dsComputeDataSet(error, &result, expression, "result", m_list, 3, 3);
        if (!error.empty() || !result)
            return {};
        EXPECT_EQ(yvd_test::DsMemoryList::Of(result).name, "result");
        return yvd_test::DsMemoryList::Of(result).values;
    }
    std::vector<std::vector<float>> Compute(const char *expression) {
        std::string error;
        auto values = Compute(expression, error);
        EXPECT_EQ(error, "") << expression;
        return values;
    }

    yvd_test::DsMemoryList m_list;
    std::vector<std::string> m_messages;
};

using DsRows = std::vector<std::vector<float>>;

TEST_F(DataCalculatorDatasetsTest, ExpressionsOverDatasets) {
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
        const DsRows values = Compute(c.expression);
        ASSERT_EQ(values.size(), c.values.size()) << c.expression;
        for (size_t k = 0; k < values.size(); ++k)
            for (size_t i = 0; i < values[k].size(); ++i)
                EXPECT_NEAR(values[k][i], c.values[k][i], 1e-3) << c.expression << " " << k;
        // Only the two sources and the results so far stay: no intermediates.
        EXPECT_EQ(m_list.Size(), 2 + (&c - cases) + 1u) << c.expression;
    }
    EXPECT_EQ(yvd_test::DsMemoryList::Of(m_list.First()).name, "d1"); // (d1) copied, not renamed
}

TEST_F(DataCalculatorDatasetsTest, RefusalsLeaveNoIntermediates) {
    m_list.Add("d3", {{1, 1, 1}, {2, 2, 2}}, {0, 1});
    m_list.Add("d4", {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {0, 1, 2.5});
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
        m_messages.clear();
        std::string error;
        Compute(c.expression, error);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.expression << "\n" << error;
        EXPECT_EQ(m_messages.empty() ? "" : m_messages.front(), c.box) << c.expression;
        EXPECT_EQ(m_list.Size(), 4u) << c.expression;
    }
}

TEST_F(DataCalculatorDatasetsTest, DatasetsAreNamedByTheirPosition) {
    zyl::EDataSet *second = m_list.Next(m_list.First());
    EXPECT_EQ(dsFormatExpressionText(m_list, m_list.First()), "d1");
    EXPECT_EQ(dsFormatExpressionText(m_list, second), "d2");
    yvd_test::DsMemoryDataSet outside;
    EXPECT_EQ(dsFormatExpressionText(m_list, yvd_test::DsMemoryList::Handle(outside)), "d3");
}

TEST_F(DataCalculatorDatasetsTest, InactivePositionsDoNotCount) {
    yvd_test::DsMemoryDataSet &flagged = m_list.Add("d3", {{5, 7, 9}}, {0});
    flagged.activity = {{1, 0, 1}};
    yvd_test::DsMemoryDataSet &other = m_list.Add("d4", {{1, 1, 1}}, {0});
    other.activity = {{0, 1, 1}};
    zyl::EDataSet *result = nullptr;
    std::string error;
    frameCurrentModuleHook() = [] { return 4; };
    dsComputeDataSet(error, &result, "d3+d4", "sum", m_list, 3, 3);
    frameCurrentModuleHook() = nullptr;
    ASSERT_EQ(error, "");
    const yvd_test::DsMemoryDataSet &sum = yvd_test::DsMemoryList::Of(result);
    EXPECT_EQ(sum.module, 4); // filed for the frame's current module
    EXPECT_EQ(sum.values, (DsRows{{0, 0, 10}}));
    EXPECT_EQ(sum.activity, (std::vector<std::vector<unsigned char>>{{0, 0, 1}}));
    EXPECT_EQ(sum.minima, std::vector<float>{10});
    EXPECT_EQ(sum.maxima, std::vector<float>{10});
}

} // namespace
