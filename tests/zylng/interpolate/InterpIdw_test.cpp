#include "zylng/interpolate/InterpIdw.h"

#include "zylng/interpolate/IdwWeights.h"
#include "zylng/misc/ZyLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <thread>
#include <tuple>

using zyl::InterpIdw;

namespace {

std::vector<Pt3d> SamplePts() {
    return {{-75, -16, 0},   {-60, 32, 0},     {-34, 50, 0},     {-34, 27, 0}, {-8, 40, 0},
            {16, 38, 0},     {-25, 14, 43.64}, {10, 18, 44.16},  {27, 26, 0},  {63, 35, 0},
            {-32, 0, 59.04}, {-7, 7, 90.2},    {26, 6, 67.2},    {75, 7, 0},   {-37, -15, 9.24},
            {-7, -13, 71.0}, {2, -3, 98.4},    {31, -15, 25.56}, {60, -13, 0}, {-50, -30, 0},
            {-30, -28, 0},   {43, -22, 0},     {-32, -50, 0},    {27, -37, 0}, {60, -33, 0}};
}

const std::vector<Pt3d> kLocations = {
    {-90, 60, 0}, {90, 60, 0}, {-90, -60, 0}, {90, -60, 0}, {60, -33, 0}};

std::shared_ptr<InterpIdw> SampleInterp(bool a_2d = true) {
    const std::vector<Pt3d> pts = SamplePts();
    std::vector<float> scalars;
    for (const Pt3d &p : pts)
        scalars.push_back(static_cast<float>(p.z));
    auto interp = InterpIdw::New();
    interp->SetPts(pts.data(), pts.size(), a_2d);
    interp->SetScalars(scalars.data(), scalars.size());
    return interp;
}

void ExpectValues(const std::vector<float> &a_expected, const std::vector<float> &a_actual,
                  double a_tol = 1e-7) {
    ASSERT_EQ(a_expected.size(), a_actual.size());
    for (size_t i = 0; i < a_expected.size(); ++i)
        EXPECT_NEAR(a_expected[i], a_actual[i], a_tol * std::max(1.0f, std::fabs(a_expected[i])))
            << "location " << i;
}

std::vector<float> EachInterpToPt(InterpIdw &a_interp) {
    std::vector<float> values;
    for (const Pt3d &loc : kLocations)
        values.push_back(a_interp.InterpToPt(loc));
    return values;
}

} // namespace

TEST(InterpIdw, SampleValuesWithEachWeightingAndSearch) {
    {
        auto interp = SampleInterp();
        interp->SetSaveWeights(true);
        std::vector<int> locations;
        std::vector<std::pair<int, double>> pairs;
        auto c1 = zyl::InterpIdwLocationSignal().connect([&](int k) { locations.push_back(k); });
        auto c2 = zyl::InterpIdwWeightSignal().connect(
            [&](int i, double w) { pairs.emplace_back(i, w); });
        std::vector<float> values;
        interp->InterpToPts(kLocations, values);
        c1.disconnect();
        c2.disconnect();
        ExpectValues({4.5606198f, 2.9842966f, 4.8022637f, 2.8352659f, 0.0f}, values);
        EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), locations);
        EXPECT_EQ(4u * 16u, pairs.size()) << "the exact hit records nothing";
    }
    {
        auto interp = SampleInterp();
        interp->SetSearchOpts(-1, false);
        ExpectValues({10.172515f, 7.9736009f, 9.5391436f, 7.2670202f, 0.0f},
                     EachInterpToPt(*interp));
    }
    {
        auto interp = SampleInterp();
        interp->SetModifiedShepardWeights(false);
        ExpectValues({16.884138f, 15.516511f, 16.895596f, 14.160349f, 0.0f},
                     EachInterpToPt(*interp));
        interp->SetPower(1.0);
        ExpectValues({21.907907f, 21.933628f, 22.670679f, 19.839111f, 0.0f},
                     EachInterpToPt(*interp));
    }
}

TEST(InterpIdw, WeightsOfTheFiveNearest) {
    auto interp = SampleInterp();
    interp->SetSearchOpts(5, false);
    std::vector<int> idxs;
    std::vector<double> weights;
    interp->InterpWeights({0, 0, 0}, idxs, weights);
    EXPECT_EQ((std::vector<int>{7, 11, 12, 15, 16}), idxs);
    const std::vector<double> expected = {0.001963397, 0.06447639, 0, 0.01461610, 0.9189441};
    ASSERT_EQ(expected.size(), weights.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i], weights[i], 1e-7);
    // Within the hit tolerance of a source point only that point counts.
    interp->InterpWeights({2, -3 + 1e-9, 0}, idxs, weights);
    EXPECT_EQ(std::vector<int>{16}, idxs);
    EXPECT_EQ(std::vector<double>{1.0}, weights);
    interp->SetSearchOpts(1, false);
    EXPECT_FLOAT_EQ(98.4f, interp->InterpToPt({3, -2, 0}));
}

TEST(InterpIdw, NodalFunctionsOverTheSample) {
    {
        auto interp = SampleInterp();
        interp->SetSearchOpts(6, true);
        interp->SetPower(3.0);
        interp->SetNodalFunction(zyl::GradientPlane, 6, true, nullptr);
        ExpectValues({6.1976342f, 0.6045109f, -0.80145311f, 13.252287f, 0.0f},
                     EachInterpToPt(*interp));
    }
    {
        auto interp = SampleInterp();
        interp->SetNodalFunction(zyl::Quadratic, -1, true, nullptr);
        ExpectValues({-46.129936f, -65.856499f, -71.997749f, -47.643417f, 0.0f},
                     EachInterpToPt(*interp));
    }
    // In 3-D the scalar equals z, a linear field both kinds reproduce.
    for (zyl::NodalFuncType type : {zyl::GradientPlane, zyl::Quadratic}) {
        auto interp = SampleInterp(false);
        interp->SetNodalFunction(type, -1, true, nullptr);
        for (float value : EachInterpToPt(*interp))
            EXPECT_NEAR(0.0, value, 6e-7) << type;
    }
}

TEST(InterpIdw, DegenerateInputsGiveNoDataOrTheSingleScalar) {
    auto interp = InterpIdw::New();
    std::vector<int> idxs{1};
    std::vector<double> weights{1};
    interp->InterpWeights({0, 0, 0}, idxs, weights);
    EXPECT_TRUE(idxs.empty());
    EXPECT_TRUE(weights.empty());
    EXPECT_EQ(zyl::kInterpNoData, interp->InterpToPt({0, 0, 0}));
    std::vector<float> values;
    interp->InterpToPts({{1, 1, 1}}, values);
    EXPECT_EQ(std::vector<float>{zyl::kInterpNoData}, values);

    const Pt3d one(0, 0, 0);
    interp->SetPts(&one, 1, true);
    const float two = 2.0f;
    interp->SetScalars(&two, 1);
    interp->InterpToPts({{1, 1, 1}}, values);
    EXPECT_EQ(std::vector<float>{2.0f}, values);
    interp->InterpToPts({}, values);
    EXPECT_TRUE(values.empty());

    // Scalars of another length are refused; the earlier ones stay.
    const float three[3] = {5, 6, 7};
    interp->SetScalars(three, 3);
    interp->SetScalars(std::make_shared<std::vector<float>>(3, 1.0f));
    EXPECT_EQ(2.0f, interp->InterpToPt({1, 1, 1}));
    // A count of 0 is refused.
    interp->SetSearchOpts(0, false);
    EXPECT_EQ(2.0f, interp->InterpToPt({1, 1, 1}));
}

TEST(InterpIdw, EquidistantPointsShareTheWeightAndSavingDoesNotChangeValues) {
    const std::vector<Pt3d> square = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    const std::vector<float> scalars = {1, 2, 3, 4};
    auto interp = InterpIdw::New();
    interp->SetPts(square.data(), square.size(), true);
    interp->SetScalars(scalars.data(), scalars.size());
    std::vector<int> idxs;
    std::vector<double> weights;
    interp->InterpWeights({0, 0, 0}, idxs, weights);
    EXPECT_EQ((std::vector<double>{0.25, 0.25, 0.25, 0.25}), weights);

    auto sample = SampleInterp();
    const float plain = sample->InterpToPt({5, 5, 0});
    sample->SetSaveWeights(true);
    const int errorsBefore = zyl::ZyLog::Instance().ErrCount();
    EXPECT_EQ(plain, sample->InterpToPt({5, 5, 0}));
    EXPECT_EQ(errorsBefore, zyl::ZyLog::Instance().ErrCount()) << "debug messages only";
}

namespace {

// A location announcement (source -1) or a (1-based source, weight) pair.
using Announcement = std::tuple<int, double>;

// What InterpToPts with saved weights announces for the locations.
std::vector<Announcement> ExpectedAnnouncements(InterpIdw &a_interp,
                                                const std::vector<Pt3d> &a_locations) {
    std::vector<Announcement> expected;
    for (size_t k = 0; k < a_locations.size(); ++k) {
        expected.emplace_back(-1, static_cast<double>(k));
        std::vector<int> idxs;
        std::vector<double> weights;
        a_interp.InterpWeights(a_locations[k], idxs, weights);
        if (idxs.size() > 1)
            for (size_t i = 0; i < idxs.size(); ++i)
                expected.emplace_back(idxs[i] + 1, weights[i]);
    }
    return expected;
}

} // namespace

TEST(InterpIdw, TwoInterpolatorsSavingAtOnceEachAnnounceTheirOwnWeights) {
    auto sample = SampleInterp();
    auto square = InterpIdw::New();
    const std::vector<Pt3d> corners = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 0}};
    const std::vector<float> scalars = {1, 2, 3, 4, 5};
    square->SetPts(corners.data(), corners.size(), true);
    square->SetScalars(scalars.data(), scalars.size());
    std::vector<Pt3d> wide;
    std::vector<Pt3d> narrow;
    for (int i = 0; i < 3000; ++i) {
        wide.emplace_back(-80 + (i % 60) * 2.7, -50 + (i / 60) * 2.0, 0);
        narrow.emplace_back(-1 + (i % 50) * 0.04, -1 + (i / 50) * 0.033, 0);
    }
    const std::vector<Announcement> wideExpected = ExpectedAnnouncements(*sample, wide);
    const std::vector<Announcement> narrowExpected = ExpectedAnnouncements(*square, narrow);

    std::mutex heard;
    std::vector<Announcement> announced;
    boost::signals2::scoped_connection locations =
        zyl::InterpIdwLocationSignal().connect([&](int a_location) {
            std::lock_guard lock(heard);
            announced.emplace_back(-1, a_location);
        });
    boost::signals2::scoped_connection weights =
        zyl::InterpIdwWeightSignal().connect([&](int a_source, double a_weight) {
            std::lock_guard lock(heard);
            announced.emplace_back(a_source, a_weight);
        });
    sample->SetSaveWeights(true);
    square->SetSaveWeights(true);
    std::vector<float> wideValues;
    std::vector<float> narrowValues;
    std::thread first([&] { sample->InterpToPts(wide, wideValues); });
    std::thread second([&] { square->InterpToPts(narrow, narrowValues); });
    first.join();
    second.join();

    // Each call's announcements come whole, in either order.
    std::vector<Announcement> wideFirst = wideExpected;
    wideFirst.insert(wideFirst.end(), narrowExpected.begin(), narrowExpected.end());
    std::vector<Announcement> narrowFirst = narrowExpected;
    narrowFirst.insert(narrowFirst.end(), wideExpected.begin(), wideExpected.end());
    EXPECT_TRUE(announced == wideFirst || announced == narrowFirst);
    EXPECT_EQ(wideValues[1234], sample->InterpToPt(wide[1234]));
    EXPECT_EQ(narrowValues[1234], square->InterpToPt(narrow[1234]));
}

TEST(InterpIdw, ManyLocationsOnAllThreadsMatchOneByOne) {
    auto interp = SampleInterp();
    std::vector<Pt3d> locations;
    for (int i = 0; i < 10000; ++i)
        locations.emplace_back(-80 + (i % 100) * 1.6, -50 + (i / 100) * 1.0, 0);
    std::vector<float> values;
    interp->InterpToPts(locations, values);
    ASSERT_EQ(locations.size(), values.size());
    for (size_t i = 0; i < locations.size(); i += 97)
        EXPECT_EQ(interp->InterpToPt(locations[i]), values[i]) << i;
}

TEST(IdwWeights, AllActiveScalarsEqual) {
    using Bits = boost::dynamic_bitset<uint64_t>;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Bits firstOff(3);
    firstOff.set();
    firstOff.reset(0);
    struct Case {
        std::vector<float> scalars;
        Bits activity;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{}, Bits(), true},          {{1, 1, 1}, Bits(), true},    {{1, 2, 1}, Bits(), false},
        {{5, 2, 2}, firstOff, true}, {{5, 2, 3}, firstOff, false}, {{5, 2, 2}, Bits(2), false},
        {{nan, nan}, Bits(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.expected, zyl::AllActiveScalarsEqual(c.scalars, c.activity));
}

TEST(InterpIdw, NearestHitDistanceCanBeSetApartFromTheExtents) {
    // Points a million apart: by default a location 1e-4 from the first
    // counts as on it; with a fixed squared distance of 1e-9 it does not.
    const std::vector<Pt3d> pts = {{0, 0, 0}, {1e6, 0, 0}};
    const std::shared_ptr<InterpIdw> interp = InterpIdw::New();
    const std::vector<float> scalars = {1.0f, 2.0f};
    interp->SetPts(pts.data(), pts.size(), true);
    interp->SetScalars(scalars.data(), scalars.size());
    interp->SetSearchOpts(-1, false);
    interp->SetModifiedShepardWeights(false);
    std::vector<int> idxs;
    std::vector<double> weights;
    interp->InterpWeights({1e-4, 0, 0}, idxs, weights);
    EXPECT_EQ(idxs, std::vector<int>{0});
    interp->SetNearestHitDistSquared(1e-9);
    // The setting outlives new points.
    interp->SetPts(pts.data(), pts.size(), true);
    interp->SetScalars(scalars.data(), scalars.size());
    interp->InterpWeights({1e-4, 0, 0}, idxs, weights);
    EXPECT_EQ(idxs.size(), 2u);
    interp->InterpWeights({1e-5, 0, 0}, idxs, weights);
    EXPECT_EQ(idxs, std::vector<int>{0});
}
