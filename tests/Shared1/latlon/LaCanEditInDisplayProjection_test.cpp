#include "Shared1/latlon/LaCanEditInDisplayProjection.h"

#include "Shared1/latlon/LaICoordSys.h"
#include "shared/general/gen_messages.h"

#include "support/LocalDisplayTest.h"
#include "support/ProjectionRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class CanEditInDisplayProjection : public yvd_test::LocalDisplayTest {
  protected:
    void SetUp() override {
        LocalDisplayTest::SetUp();
        gnGetMessageHooks().askYesNo = [this](const std::string &question, bool) {
            questions.push_back(question);
            return answerYes;
        };
        gnGetMessageHooks().showMessage = [this](int, const std::string &text) {
            messages.push_back(text);
        };
    }
    void TearDown() override {
        gnGetMessageHooks() = {};
        LocalDisplayTest::TearDown();
    }
    static std::shared_ptr<zyl::LaICoordSys> ObjectIn(const zyl::LaCoordinateSystem &system) {
        auto object = std::make_shared<zyl::LaICoordSys>();
        object->ChangeCoordSys(system);
        return object;
    }
    std::vector<std::string> questions, messages;
    bool answerYes = true;
};

TEST_F(CanEditInDisplayProjection, ObjectsWithoutOrWithTheDisplaysProjectionAreEditable) {
    EXPECT_TRUE(zyl::LaCanEditInDisplayProjection(nullptr, true));
    EXPECT_TRUE(zyl::LaCanEditInDisplayProjection(std::make_shared<zyl::LaICoordSys>(), true));
    EXPECT_TRUE(
        zyl::LaCanEditInDisplayProjection(ObjectIn(zyl::LaLatlon::CurrentCoordSys()), true));
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(CanEditInDisplayProjection, AnotherProjectionRefusesTheEditAndYesMakesItTheDisplays) {
    zyl::LaCoordinateSystem feet;
    feet.SetLocal(GM_PRJ_UNIT_US_FEET);
    const auto object = ObjectIn(feet);
    EXPECT_FALSE(zyl::LaCanEditInDisplayProjection(object, false));
    EXPECT_TRUE(questions.empty()) << "not asked";

    answerYes = false;
    EXPECT_FALSE(zyl::LaCanEditInDisplayProjection(object, true));
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_NE(zyl::LaLatlon::CurrentCoordSys(), feet);

    answerYes = true;
    EXPECT_FALSE(zyl::LaCanEditInDisplayProjection(object, true)) << "the edit is started again";
    EXPECT_EQ(zyl::LaLatlon::CurrentCoordSys(), feet);
    EXPECT_TRUE(zyl::LaCanEditInDisplayProjection(object, true));
}

TEST_F(CanEditInDisplayProjection, AGlobalDisplayCannotEditALocalObject) {
    zyl::LaCoordinateSystem feet;
    feet.SetLocal(GM_PRJ_UNIT_US_FEET);
    const auto object = ObjectIn(feet);
    LaGetLatlon().SetCurrentCoordSys(yvd_test::Global(yvd_test::kUtm12));
    EXPECT_FALSE(zyl::LaCanEditInDisplayProjection(object, true));
    EXPECT_TRUE(questions.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("This edit cannot be performed because the display projection is "
                                "global",
                                0),
              0u);
}

} // namespace
