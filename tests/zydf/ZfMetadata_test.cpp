#include "zydf/ZfFile.h"
#include "zydf/ZfJulian.h"
#include "zydf/ZfMetadata.h"

#include "../support/TestFiles.h"
#include "ZfFixtureWriter.h"

#include <gtest/gtest.h>
#include <hdf5.h>

#include <string>
#include <vector>

namespace {

using yvd_test::ZfFixtureWriter;

struct ZfTestDate {
    bool ad;
    int year, month, day, hour, minute, second;
    bool operator==(const ZfTestDate &) const = default;
};

ZfTestDate ZfTestCalendar(double julian) {
    ZfTestDate date{};
    EXPECT_EQ(zfJulianToCalendar(&date.ad, &date.year, &date.month, &date.day, &date.hour,
                                 &date.minute, &date.second, julian),
              1);
    return date;
}

TEST(ZfJulian, CalendarDatesAndJulianDates) {
    const struct {
        ZfTestDate date;
        double julian;
    } cases[] = {
        {{true, 2000, 1, 1, 12, 0, 0}, 2451545.0},
        {{true, 1582, 10, 15, 0, 0, 0}, 2299160.5},
        {{true, 1582, 10, 4, 0, 0, 0}, 2299159.5},
        {{false, 4713, 1, 1, 12, 0, 0}, 0.0},
        {{true, 2004, 3, 7, 0, 0, 0}, 2453071.5},
        {{true, 1999, 12, 31, 18, 30, 15}, 2451544.0 + (6 * 3600 + 30 * 60 + 15) / 86400.0},
    };
    for (const auto &c : cases) {
        const ZfTestDate &d = c.date;
        double julian = -1;
        EXPECT_EQ(
            zfCalendarToJulian(d.ad, d.year, d.month, d.day, d.hour, d.minute, d.second, &julian),
            1);
        EXPECT_NEAR(julian, c.julian, 1e-9) << d.year << "-" << d.month << "-" << d.day;
        EXPECT_EQ(ZfTestCalendar(c.julian), d) << c.julian;
    }
    double julian = 0;
    EXPECT_EQ(zfCalendarToJulian(true, 1582, 10, 10, 0, 0, 0, &julian), -1);
    EXPECT_EQ(zfCalendarToJulian(true, 0, 1, 1, 0, 0, 0, &julian), -1);
}

// Rounding to the second carries through the day into month and year.
TEST(ZfJulian, FractionsOfASecondCarryIntoTheDate) {
    double julian = 0;
    zfCalendarToJulian(true, 2003, 12, 31, 23, 59, 59, &julian);
    EXPECT_EQ(ZfTestCalendar(julian + 0.7 / 86400), (ZfTestDate{true, 2004, 1, 1, 0, 0, 0}));
    zfCalendarToJulian(true, 2004, 1, 31, 23, 59, 59, &julian);
    EXPECT_EQ(ZfTestCalendar(julian + 0.2 / 86400), (ZfTestDate{true, 2004, 1, 31, 23, 59, 59}));
}

class ZfMetadataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_GT(zfCreateFile((m_folder.Path() / "meta.h5").c_str(), &m_file, true), 0);
        m_metadata = ZfFixtureWriter(m_file).Group("Metadata", "Metadata");
    }
    void TearDown() override {
        H5Gclose(m_metadata);
        zfCloseFile(m_file);
    }
    static void Texts(hid_t group, const char *name, const std::vector<std::string> &texts) {
        size_t width = 1;
        for (const auto &text : texts)
            width = std::max(width, text.size() + 1);
        std::vector<char> packed(width * texts.size(), '\0');
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i].copy(packed.data() + i * width, texts[i].size());
        const hid_t type = H5Tcopy(H5T_C_S1);
        H5Tset_size(type, width);
        ZfFixtureWriter::Dataset(group, name, type, type, {texts.size()}, packed);
        H5Tclose(type);
    }
    static void Number(hid_t group, const char *name, double value) {
        ZfFixtureWriter::Dataset(group, name, H5T_IEEE_F64LE, H5T_NATIVE_DOUBLE, {1},
                                 std::vector<double>{value});
    }
    std::string Text() {
        std::string text;
        EXPECT_GT(zfReadMetadataXml(m_file, text), 0);
        return text;
    }

    yvd_test::ScratchFolder m_folder;
    zf_hid_t m_file = -1;
    hid_t m_metadata = -1;
};

TEST_F(ZfMetadataTest, TitleAndStartDate) {
    Texts(m_metadata, "Title", {"Survey"});
    Number(m_metadata, "Start Date", 2453071.5);
    EXPECT_EQ(Text(), "<metadata><title>Survey</title><abstract></abstract><purpose></purpose>"
                      "<startdate> 3/ 7/2004</startdate></metadata>");
}

TEST_F(ZfMetadataTest, AllParts) {
    Texts(m_metadata, "Generic Topics", {"rain", "flow"});
    Texts(m_metadata, "Generic Comments", {"draft"});
    ZfFixtureWriter writer(m_metadata);
    const hid_t profile = writer.Group("Profile", "");
    Texts(profile, "Email", {"a@b.c"});
    const hid_t source = writer.Group("Source", "");
    Texts(source, "ZYL Generated", {"one", "two"});
    const hid_t spatial = writer.Group("Spatial", "");
    const char *bounds[] = {"Bottom Bound", "Left Bound", "Right Bound", "Top Bound"};
    for (int i = 0; i < 4; ++i)
        Number(spatial, bounds[i], i + 1);
    for (hid_t group : {profile, source, spatial})
        H5Gclose(group);
    EXPECT_EQ(Text(), "<metadata><title></title><abstract></abstract><purpose></purpose>"
                      "<startdate> 1/ 1/4713</startdate>"
                      "<generictopic>rain</generictopic><generictopic>flow</generictopic>"
                      "<genericcomment>draft</genericcomment>"
                      "<profile><address></address><addresstype></addresstype>"
                      "<contactperson></contactperson><contactposition></contactposition>"
                      "<email>a@b.c</email><fax></fax><organization></organization>"
                      "<phone></phone></profile>"
                      "<source><zylgenerated>one</zylgenerated><zylgenerated>two</zylgenerated>"
                      "<userdefined></userdefined></source>"
                      "<spatial><bottombound>1.000000</bottombound><leftbound>2.000000</leftbound>"
                      "<rightbound>3.000000</rightbound><topbound>4.000000</topbound></spatial>"
                      "</metadata>");
}

TEST_F(ZfMetadataTest, MissingGroupIsAFailure) {
    std::string text = "kept";
    const hid_t other = H5Gcreate2(m_file, "Other", H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
    EXPECT_LT(zfReadMetadataXml(other, text), 0);
    EXPECT_EQ(text, "kept");
    H5Gclose(other);
}

} // namespace
