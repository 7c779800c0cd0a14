#include "shared/xyseries/xySeries.h"
#include "shared/xyseries/xySeriesText.h"
#include "support/XyCurves.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

FilePtr TextFile(const std::string &a_text) {
    FilePtr file(std::tmpfile(), &std::fclose);
    std::fputs(a_text.c_str(), file.get());
    std::rewind(file.get());
    return file;
}

std::string RestOf(std::FILE *a_file) {
    std::string rest;
    for (int c; (c = std::fgetc(a_file)) != EOF;)
        rest += static_cast<char>(c);
    return rest;
}

class XySeriesTextTest : public ::testing::Test {
  protected:
    // Dates in the files below are written the way a US user's locale has them.
    void SetUp() override {
        m_userLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        xyDeleteAllCurves();
    }
    void TearDown() override {
        QLocale::setDefault(m_userLocale);
        xySetReuseOnRead(false);
        xyDeleteAllCurves();
    }
    QLocale m_userLocale;
};

TEST_F(XySeriesTextTest, DateBlocksAreFoundByTheirFileIds) {
    const std::string block = "\"10/1/1985\" %1\n\"1/1/1986\" %1\n\"1/1/1986\" %2\n"
                              "\"3/1/1986\" %2\n\"3/1/1986\" %3\n\"7/1/1986\" %3\n"
                              "\"7/1/1986\" %4\n\"10/1/1986\" %4\n\"10/1/1986\" %5\n"
                              "\"12/1/1986\" %5\n";
    const auto fill = [&](int id, const char *a, const char *b, const char *c, const char *d,
                          const char *e) {
        std::string text = "XYS " + std::to_string(id) + " 10 \"Curve\"\n" + block;
        for (const auto &[mark, value] :
             {std::pair{"%1", a}, {"%2", b}, {"%3", c}, {"%4", d}, {"%5", e}})
            for (size_t at; (at = text.find(mark)) != std::string::npos;)
                text.replace(at, 2, value);
        return text;
    };
    const FilePtr file = TextFile(fill(2, "0.003", "0.0003", "0.0055", "0.0045", "0.0005") + "\n" +
                                  fill(5, "0.003", "0.0005", "0.0042", "0.0033", "0.001") +
                                  fill(6, "0.001", "0.0005", "0.006", "0.005", "0.001"));
    std::vector<int> ids;
    EXPECT_TRUE(xyReadXYSeriesData(file.get(), "DELETEME", false, false, &ids));
    ASSERT_EQ(ids.size(), 3u);
    const int six = xyGetCrvFromFileID(6);
    ASSERT_NE(six, -1);
    EXPECT_EQ(xyCurveName(six), "Curve");
    EXPECT_TRUE(xyGetSeriesFlag(six));
    const double days[] = {31321, 31413, 31413, 31472, 31472, 31594, 31594, 31686, 31686, 31747};
    std::vector<double> x, y;
    xyGetXVals(six, x);
    ASSERT_EQ(x.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(x[i], days[i], 0.00001);
    xyGetYVals(six, y);
    EXPECT_EQ(y, (std::vector<double>{0.001, 0.001, 0.0005, 0.0005, 0.006, 0.006, 0.005, 0.005,
                                      0.001, 0.001}));
    xyGetYVals(xyGetCrvFromFileID(2), y);
    EXPECT_EQ(y[2], 0.0003);
    xyGetYVals(xyGetCrvFromFileID(5), y);
    EXPECT_EQ(y[4], 0.0042);
}

TEST_F(XySeriesTextTest, GeneratedAndNumberedBlocks) {
    const FilePtr file = TextFile("xy1 1 6 0 0 0 0.0 \"concentration\"\n0 0\n1 2\n2 5\n3 9\n4 "
                                  "16\n5 24\n"
                                  "XY2 2 5 0 0 0 0.0 \"head\"\n0 0\n1,2\n2.5\t7\n3 8\n4.5 9.5 "
                                  "extra\n"
                                  "xy3 3 6 0 1 0 0 0 0 0.0 \"head\"\n0\n2\n7\n8\n9.5\n9.1\n"
                                  "xy3 4 4 10 1 1 0 0 0 0.0 \"growing\"\n1\n2\n3\n4\n");
    EXPECT_TRUE(xyReadXYSeriesData(file.get(), "no list", false, false));
    EXPECT_EQ(XyCurvePoints(xyGetCrvFromFileID(1)),
              (XyPoints{{0, 0}, {1, 2}, {2, 5}, {3, 9}, {4, 16}, {5, 24}}));
    EXPECT_EQ(XyCurvePoints(xyGetCrvFromFileID(2)),
              (XyPoints{{0, 0}, {1, 2}, {2.5, 7}, {3, 8}, {4.5, 9.5}}));
    std::vector<double> x;
    xyGetXVals(xyGetCrvFromFileID(3), x);
    EXPECT_EQ(x, (std::vector<double>{0, 1, 2, 3, 4, 5}));
    xyGetXVals(xyGetCrvFromFileID(4), x);
    EXPECT_EQ(x, (std::vector<double>{10, 11, 13, 17}));
}

TEST_F(XySeriesTextTest, HowAReadEnds) {
    struct Case {
        const char *text;
        bool result;
        int stored;
        const char *rest; // what the file still holds after the read
    };
    const std::string all = "xys 1 1 \"a\"\n0 1\nNEXTCARD 3\n";
    for (const Case &c : {
             Case{"xys 1 1 \"a\"\n0 1\nlend\nNEXTCARD\n", false, 1, "NEXTCARD\n"},
             Case{all.c_str(), false, 1, all.c_str()},
             Case{"xys 1 2 \"a\"\n0 1\n\n1 2\n", false, 0, "1 2\n"},
             Case{"xys 1 2 \"a\"\n0 1\n1 x\n", false, 0, ""},
             Case{"xys 1 one \"a\"\n0 1\n", false, 0, "0 1\n"},
             Case{"xyss 1 1 \"a\"\n0 1\n", false, 0, "xyss 1 1 \"a\"\n0 1\n"},
             Case{"xys 1 0 \"empty\"\n", false, 0, ""},
             Case{"\n\nxys 1 1 \"a\"\n0 1\n\nxys 2 1 \"b\"\n0 2", true, 2, ""},
             Case{"xys 1 5 \"a\"\n0 1\n", false, 0, ""},
         }) {
        xyDeleteAllCurves();
        const FilePtr file = TextFile(c.text);
        std::vector<int> ids{99};
        EXPECT_EQ(xyReadXYSeriesData(file.get(), "L", false, false, &ids), c.result) << c.text;
        EXPECT_EQ(static_cast<int>(ids.size()), c.stored) << c.text;
        EXPECT_EQ(RestOf(file.get()), c.rest) << c.text;
    }
}

TEST_F(XySeriesTextTest, StopAfterOneAndReuseOnRead) {
    const std::string text = "xys 4 2 \"a\"\n0 1\n1 2\nxys 5 1 \"b\"\n0 2\n";
    FilePtr file = TextFile(text);
    std::vector<int> ids;
    EXPECT_TRUE(xyReadXYSeriesData(file.get(), "L", false, true, &ids));
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_EQ(RestOf(file.get()), "xys 5 1 \"b\"\n0 2\n");

    xySetReuseOnRead(true);
    for (int pass = 0; pass < 2; ++pass) {
        file = TextFile(text);
        EXPECT_TRUE(xyReadXYSeriesData(file.get(), "L", true, false, &ids));
    }
    std::vector<int> inList;
    xyGetCrvsInList("L", inList);
    EXPECT_EQ(inList.size(), 2u) << "one curve per distinct series";
}

TEST_F(XySeriesTextTest, WrittenCurvesReadBackWithTheirIdsAsFileIds) {
    for (int i = 0; i < 6; ++i)
        AddXyCurve({});
    const int q = AddXyCurve({{0, 2}, {1.5, 3}});
    xySetSeriesName(q, "Q");
    ASSERT_EQ(q, 7);
    const FilePtr file(std::tmpfile(), &std::fclose);
    EXPECT_FALSE(xyWriteXYSeriesData(file.get(), 1, 99));
    EXPECT_FALSE(xyWriteXYSeriesData(nullptr, 1, q));
    ASSERT_TRUE(xyWriteXYSeriesData(file.get(), 1, q));
    std::rewind(file.get());
    EXPECT_EQ(RestOf(file.get()), "XYS 7 2 \"Q\"\n0.0 2.0\n1.5 3.0\n");

    xyDeleteAllCurves();
    std::rewind(file.get());
    EXPECT_TRUE(xyReadXYSeriesData(file.get(), "no list", false, false));
    const int read = xyGetCrvFromFileID(7);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(XyCurvePoints(read), (XyPoints{{0, 2}, {1.5, 3}}));
}

TEST_F(XySeriesTextTest, MarkedCurvesAndDatedCurvesAreWritten) {
    const int dated = AddXyCurve({{31321.5, 1}});
    xySetSeriesFlag(dated, true);
    xySetSeriesOption(dated, 0x08, true);
    AddXyCurve({{0, 1}});
    const FilePtr file(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(xyWriteXYSeriesData(file.get(), 2, -1));
    std::rewind(file.get());
    const std::string text = RestOf(file.get());
    EXPECT_EQ(text.rfind("XYS 1 1 \"Curve\"\n\"", 0), 0u) << text;
    EXPECT_EQ(text.find("XYS 2"), std::string::npos) << "only marked curves";

    xyDeleteAllCurves();
    std::rewind(file.get());
    EXPECT_TRUE(xyReadXYSeriesData(file.get(), "no list", false, false));
    EXPECT_TRUE(xyGetSeriesFlag(1));
    EXPECT_NEAR(xyGetX(1, 0), 31321.5, 1.0 / 86400);
}

TEST_F(XySeriesTextTest, ReferenceTimeLines) {
    struct Case {
        const char *line;
        int year, month, day, hour, minute, second;
    };
    for (const Case &c : {Case{"reftime h d 1985 10 1.75", 1985, 10, 1, 18, 0, 0},
                          Case{"REFTIME s H 2001 2 3 4.5", 2001, 2, 3, 4, 30, 0},
                          Case{"reftime s m 2001 2 3 4 5.5", 2001, 2, 3, 4, 5, 30},
                          Case{"reftime s s 2001 2 3 4 5 6", 2001, 2, 3, 4, 5, 6},
                          Case{"reftime d y 2001.0", 2001, 1, 1, 0, 0, 0}}) {
        const FilePtr file = TextFile(std::string(c.line) + "\n");
        EXPECT_FALSE(xyReadXYSeriesData(file.get(), "L", false, false)) << c.line;
        const COleDateTime date = xyGetRefDate();
        const COleDateTime time = xyGetRefTime();
        EXPECT_EQ(date.GetYear(), c.year) << c.line;
        EXPECT_EQ(date.GetMonth(), c.month) << c.line;
        EXPECT_EQ(date.GetDay(), c.day) << c.line;
        EXPECT_EQ(time.GetHour(), c.hour) << c.line;
        EXPECT_EQ(time.GetMinute(), c.minute) << c.line;
        EXPECT_EQ(time.GetSecond(), c.second) << c.line;
    }
}

} // namespace
