#include "source/display/flmFilmLoopWizard.h"

#include "support/CapturedMessages.h"
#include "support/FilmLoopState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A transient "depth" dataset of four steps a minute apart, collected and
// taken through the Time Step page's start-up.
class FilmLoopWizardTest : public yvd_test::FilmLoopState {
  protected:
    void SetUp() override {
        FilmLoopState::SetUp();
        tin->vertices.scalarDatasets.SetActiveFunction(
            NewDataset(false, "depth", {0, 60, 120, 180}));
        flmCollectDatasets();
        span = flmStartTimeSteps();
    }

    flmAnimationSpan span;
};

} // namespace

TEST_F(FilmLoopWizardTest, StartUpSpansEveryStepWithOneFrameEach) {
    const filmlooprec &film = flmFilmLoop();
    EXPECT_DOUBLE_EQ(span.firstTime, 0);
    EXPECT_DOUBLE_EQ(span.lastTime, 180);
    EXPECT_DOUBLE_EQ(span.interval, 60);
    EXPECT_DOUBLE_EQ(film.startTime, 0);
    EXPECT_DOUBLE_EQ(film.endTime, 180);
    EXPECT_EQ(film.frameCount, 4);
    EXPECT_DOUBLE_EQ(film.stepSize, 60);
    // 4 steps x 72 bytes for the one vertex; nothing before the start-up.
    EXPECT_EQ(flmMemoryToGenerate(span, 100), "28.1 KB");
    EXPECT_EQ(flmMemoryToGenerate(flmAnimationSpan{}, 100), "");
    EXPECT_EQ(flmAnimatedDataPointCount(), 1);
}

TEST_F(FilmLoopWizardTest, AnEndBeforeTheStartIsExchangedAndTheFilmRunsForward) {
    flmChoosePickerSteps(span, 0, 3, 0, 1);
    EXPECT_DOUBLE_EQ(flmFilmLoop().startTime, 180);
    yvd_test::CapturedMessages messages;
    ASSERT_TRUE(flmAcceptTimeSteps(false));
    EXPECT_TRUE(messages.shown.empty());
    flmFinishFilm();
    const filmlooprec &film = flmFilmLoop();
    EXPECT_TRUE(film.filmPending);
    EXPECT_EQ(film.frameTimes, (std::vector<double>{60, 120, 180}));
    EXPECT_EQ(film.currentFrame, 0);
}

TEST_F(FilmLoopWizardTest, TheTimeStepChecksRefuseInTheirOrder) {
    struct Case {
        int startStep;
        int endStep;
        bool animateVectors;
        bool dropDatasets;
        const char *error;
    };
    for (const Case c : {Case{2, 2, false, false, "Error: must select more than one time step."},
                         Case{0, 3, false, true, "Error: must select scalar or vector option."},
                         Case{0, 3, true, false, "Error: invalid vector data set."}}) {
        if (c.dropDatasets)
            flmFilmLoop().transientDatasets.clear();
        flmChoosePickerSteps(span, 0, c.startStep, 0, c.endStep);
        yvd_test::CapturedMessages messages;
        EXPECT_FALSE(flmAcceptTimeSteps(c.animateVectors)) << c.error;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.error});
    }
}

TEST_F(FilmLoopWizardTest, FinishMakesTheFramesAskedForOrThoseOfTheRange) {
    struct Case {
        int framesAsked;
        double step;
        std::vector<double> times;
    };
    for (const Case &c : {Case{7, 30, {0, 30, 60, 90, 120, 150, 180}},
                          Case{1, 60, {0, 60, 120, 180}}, Case{0, 60, {0, 60, 120, 180}}}) {
        flmChoosePickerSteps(span, 0, 0, 0, 3);
        flmFilmLoop().frameCount = c.framesAsked;
        flmSpreadFramesOverRange();
        EXPECT_DOUBLE_EQ(flmFilmLoop().stepSize, c.step) << c.framesAsked;
        flmFinishFilm();
        EXPECT_EQ(flmFilmLoop().frameCount, static_cast<int>(c.times.size())) << c.framesAsked;
        EXPECT_EQ(flmFilmLoop().frameTimes, c.times) << c.framesAsked;
    }
}

TEST_F(FilmLoopWizardTest, ARangeStartingOnTheSecondDateBeginsAfterTheFirstDatesSteps) {
    functionrec *days = NewDataset(false, "days", {0, 43200, 86400, 129600});
    tin->vertices.scalarDatasets.SetActiveFunction(days);
    flmCollectDatasets();
    span = flmStartTimeSteps();
    ASSERT_EQ(flmFilmLoop().dates.size(), 2u);
    flmChoosePickerSteps(span, 1, 0, 1, 1);
    EXPECT_DOUBLE_EQ(flmFilmLoop().startTime, 86400);
    EXPECT_DOUBLE_EQ(flmFilmLoop().endTime, 129600);
    EXPECT_EQ(flmFilmLoop().frameCount, 2);
}

TEST_F(FilmLoopWizardTest, MemoryRequiredAndTheMultipleViewsFilm) {
    filmlooprec &film = flmFilmLoop();
    film.frameWidth = 800;
    film.frameHeight = 600;
    film.frameCount = 100;
    EXPECT_EQ(flmMemoryRequired(), "46875 KB");
    film.frameWidth = 1920;
    film.frameHeight = 1080;
    film.frameCount = 10000;
    EXPECT_EQ(flmMemoryRequired(), "20250000 KB");

    film.filmKind = 1;
    film.views = {{10, 0, 45}, {0, 90, 45}, {5, 180, -30}};
    flmFinishFilm();
    EXPECT_EQ(film.frameCount, 15);
    EXPECT_EQ(flmViewListLine(film.views[1]), "Bearing  90.00;  Dip  45.00;    0 steps");
}
