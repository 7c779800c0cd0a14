#include "source/display/flmFrameSequence.h"

#include "shared/datasets/functionrec.h"
#include "source/display/filmlooprec.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

class FilmFrameTimeSpans : public ::testing::Test {
  protected:
    FilmFrameTimeSpans() {
        flmFilmLoop() = filmlooprec();
        dataset.refTime.unit = 4;
        dataset.refTime.year = 2000;
        dataset.refTime.month = 1;
        dataset.refTime.day = 1;
        dataset.refTime.hour = 0;
        dataset.refTime.minute = 0;
        dataset.refTime.seconds = 0;
    }
    ~FilmFrameTimeSpans() override { flmFilmLoop() = filmlooprec(); }

    flmTimeSpan SpanOf(int frame) {
        flmFilmLoop().currentFrame = frame;
        return flmFrameTimeSpan(dataset, flmFilmLoop().frameTimes[frame]);
    }
    static KmzTimePoint At(int hour, int minute, int second) {
        using namespace std::chrono;
        return sys_days{year{2000} / January / 1} + hours{hour} + minutes{minute} + seconds{second};
    }

    functionrec dataset;
};

} // namespace

TEST_F(FilmFrameTimeSpans, TwoFramesOverAnHourMeetAtHalfPast) {
    flmFilmLoop().frameTimes = {0, 60};
    EXPECT_EQ(SpanOf(0).begin, At(0, 0, 0));
    EXPECT_EQ(SpanOf(0).end, At(0, 30, 0));
    EXPECT_EQ(SpanOf(1).begin, At(0, 30, 0));
    EXPECT_EQ(SpanOf(1).end, At(1, 0, 0));
}

TEST_F(FilmFrameTimeSpans, InnerFramesReachHalfwayToBothNeighboursTruncatedToTheSecond) {
    // 0, 1 minute 1 second, 3 minutes: halves of 61 and 119 seconds are 30 and 59.
    flmFilmLoop().frameTimes = {0, 61.0 / 60, 3};
    EXPECT_EQ(SpanOf(1).begin, At(0, 1, 1) - std::chrono::seconds{30});
    EXPECT_EQ(SpanOf(1).end, At(0, 1, 1) + std::chrono::seconds{59});
    dataset.refTime.hour = 6; // the reference time moves every span
    EXPECT_EQ(SpanOf(2).end, At(6, 3, 0));
}

TEST_F(FilmFrameTimeSpans, AOneFrameFilmSpansItsOwnMoment) {
    flmFilmLoop().frameTimes = {90};
    EXPECT_EQ(SpanOf(0).begin, At(1, 30, 0));
    EXPECT_EQ(SpanOf(0).end, At(1, 30, 0));
}

TEST(FilmViewOrientations, ViewsOfTenAndFiveStepsMakeFifteenFramesEndingOnEachView) {
    filmlooprec film;
    film.initialBearing = 0;
    film.initialDip = 90;
    film.views = {{10, 90, 45}, {0, 300, 0}, {5, 180, 0}};
    const std::vector<flmOrientation> frames = flmViewOrientations(film);
    ASSERT_EQ(frames.size(), 15u);
    EXPECT_DOUBLE_EQ(frames[0].bearing, 0); // the initial view
    EXPECT_DOUBLE_EQ(frames[0].dip, 90);
    EXPECT_DOUBLE_EQ(frames[3].bearing, 30);
    EXPECT_DOUBLE_EQ(frames[3].dip, 75);
    for (int frame : {9, 10}) { // the first view, twice
        EXPECT_DOUBLE_EQ(frames[frame].bearing, 90) << frame;
        EXPECT_DOUBLE_EQ(frames[frame].dip, 45) << frame;
    }
    EXPECT_DOUBLE_EQ(frames[12].bearing, 135);
    EXPECT_DOUBLE_EQ(frames[14].bearing, 180); // the second view
    EXPECT_DOUBLE_EQ(frames[14].dip, 0);
}

TEST(FilmViewOrientations, AViewOfOneStepShowsTheViewItself) {
    filmlooprec film;
    film.initialBearing = 10;
    film.views = {{1, 50, 20}, {1, 70, 30}};
    const std::vector<flmOrientation> frames = flmViewOrientations(film);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_DOUBLE_EQ(frames[0].bearing, 50);
    EXPECT_DOUBLE_EQ(frames[0].dip, 20);
    EXPECT_DOUBLE_EQ(frames[1].bearing, 70);
}

TEST(FilmTierCount, EnlargementsGiveOneToFourTiers) {
    const int expected[] = {0, 1, 2, 3, 3, 3, 4, 4, 4, 4, 4};
    for (int scale = 1; scale <= 10; ++scale)
        EXPECT_EQ(flmTierCount(scale), expected[scale]) << scale;
}

TEST_F(FilmFrameTimeSpans, AReferenceCountedInDaysGivesTheSameMoments) {
    flmFilmLoop().frameTimes = {0, 60};
    dataset.refTime.unit = 1;
    dataset.refTime.days = 1.25; // 1 January, 06:00
    EXPECT_EQ(SpanOf(1).end, At(7, 0, 0));
}
