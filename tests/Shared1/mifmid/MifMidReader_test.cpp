#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/mifmid/MifMidFields.h"
#include "Shared1/mifmid/MifMidReader.h"
#include "support/CapturedMessages.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <gdal.h>
#include <ogr_api.h>

#include <cstdlib>
#include <sstream>

namespace {

// Writes every call as one line of text.
class RecordingReceiver : public zyl::EMifmidDataReceiver {
  public:
    std::vector<std::string> calls;

    void Finish(bool a_failed) override { Log() << "Finish " << a_failed; }
    void SetCharset(const std::string &a_charset) override { Log() << "Charset " << a_charset; }
    void SetCoordinateSystem(const zyl::LaCoordinateSystem &a_system) override {
        Log() << "CoordSys global " << a_system.IsGlobalProjection() << " units "
              << a_system.HorizUnits();
    }
    void AddColumn(const std::string &a_name, int a_kind, int a_width) override {
        Log() << "Column " << a_name << " " << a_kind << " " << a_width;
    }
    void SetPen(int a_width, int a_pattern, int a_color) override {
        Log() << "Pen " << a_width << " " << a_pattern << " " << a_color;
    }
    void SetBrush(int a_pattern, int a_foreground, std::optional<int> a_background) override {
        Log() << "Brush " << a_pattern << " " << a_foreground << " "
              << (a_background ? std::to_string(*a_background) : "none");
    }
    void SetFont(int a_foreground) override { Log() << "Font " << a_foreground; }
    void AddPoint(const zyl::Pt2<double> &a_point, const zyl::EMifMidSymbol &a_s) override {
        Log() << "Point " << a_point.x << " " << a_point.y << " symbol " << a_s.type << " "
              << a_s.shape << " " << a_s.color << " " << a_s.size << " " << a_s.fontName << "|"
              << a_s.fontStyle << "|" << a_s.rotation << "|" << a_s.fileName << "|"
              << a_s.customStyle;
    }
    void AddPolyline(const zyl::MifPointList &a_points, bool a_smooth) override {
        std::ostream &out = Log() << "Polyline" << (a_smooth ? " smooth" : "");
        Points(out, a_points);
    }
    void AddMultiplePolyline(const std::vector<zyl::MifPointList> &a_sections,
                             bool a_smooth) override {
        std::ostream &out = Log() << "Multiple" << (a_smooth ? " smooth" : "");
        for (const zyl::MifPointList &section : a_sections)
            Points(out << " |", section);
    }
    void AddRegion(const std::vector<zyl::MifPointList> &a_polygons,
                   const std::optional<zyl::Pt2<double>> &a_centre) override {
        std::ostream &out = Log() << "Region";
        for (const zyl::MifPointList &polygon : a_polygons)
            Points(out << " |", polygon);
        if (a_centre)
            out << " centre " << a_centre->x << " " << a_centre->y;
    }
    void AddText(const std::string &a_text, const zyl::Pt2<double> &a_c1,
                 const zyl::Pt2<double> &a_c2,
                 const std::optional<zyl::MifLabelLine> &a_label) override {
        std::ostream &out = Log() << "Text " << a_text << " " << a_c1.x << " " << a_c1.y << " "
                                  << a_c2.x << " " << a_c2.y;
        if (a_label)
            out << " label " << a_label->arrow << " " << a_label->end.x << " " << a_label->end.y;
    }
    void SetLogicalValue(int a_column, bool a_value) override {
        Log() << "Logical " << a_column << " " << a_value;
    }
    void SetDoubleValue(int a_column, double a_value) override {
        Log() << "Double " << a_column << " " << a_value;
    }
    void SetIntValue(int a_column, int a_value) override {
        Log() << "Int " << a_column << " " << a_value;
    }
    void SetStringValue(int a_column, const std::string &a_value) override {
        Log() << "String " << a_column << " " << a_value;
    }
    void EndRecord() override { Log() << "End"; }

    // Ends the call written last.
    void Flush() {
        if (m_open)
            calls.push_back(m_text.str());
        m_text.str("");
        m_open = false;
    }

  private:
    std::ostream &Log() {
        Flush();
        m_open = true;
        m_text.precision(12);
        return m_text;
    }
    static void Points(std::ostream &a_out, const zyl::MifPointList &a_points) {
        for (const zyl::Pt2<double> &point : a_points)
            a_out << " " << point.x << "," << point.y;
    }
    std::ostringstream m_text;
    bool m_open = false;
};

struct ReadResult {
    bool ok = false;
    std::vector<std::string> calls;
    std::vector<std::pair<int, std::string>> messages;
};

ReadResult ReadPair(const std::string &a_mif, const std::string &a_mid,
                    const std::string &a_name = "pair.MIF") {
    const yvd_test::ScratchFolder folder;
    folder.Write(a_name, a_mif);
    folder.Write("pair.mid", a_mid);
    yvd_test::CapturedMessages messages;
    RecordingReceiver receiver;
    ReadResult result;
    result.ok = zyl::MifMidReader().Read((folder.Path() / "pair.dat").string(), &receiver);
    receiver.Flush();
    result.calls = receiver.calls;
    result.messages = messages.shown;
    return result;
}

std::vector<std::string> Lines(std::initializer_list<const char *> a_lines) {
    return std::vector<std::string>(a_lines.begin(), a_lines.end());
}

const std::string kHead = "Version 300\nCharset \"WindowsLatin1\"\nDelimiter \",\"\n";

TEST(ExtractMifMidString, TakesTheFirstValueOffTheText) {
    struct Case {
        std::string text;
        std::string value;
        std::string rest;
    };
    const Case cases[] = {
        {"\"The string\"", "The string", ""},
        {"\"Boundary \"\"A, B\"\" has, gaps\",7", "Boundary \"A, B\" has, gaps", ",7"},
        {"My string has no quotes", "My string has no quotes", ""},
        {"My string has no quotes however, it does have a comma", "My string has no quotes however",
         " it does have a comma"},
        {"\"unclosed", "unclosed", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        std::string text = c.text;
        std::string value = "old";
        zyl::ExtractMifMidString(text, value);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST(MifMidReader, HandsEveryKindOfObjectOverWithItsRow) {
    const std::string mif =
        kHead + "CoordSys NonEarth Units \"ft\" Bounds (0, 0) (100, 100)\n"
                "Columns 5\n  Name Char(20)\n  Count Integer\n  Value Decimal(10,2)\n  Day Date\n"
                "  Wet Logical\nData\n\n"
                "Point 1 2\n    Symbol (35,255,12)\n"
                "Point 3 4\n"
                "Point 5 6\n    Symbol (\"pin.bmp\",255,16,3)\n"
                "Point 7 8\n    Symbol (40,1,9,\"MapInfo Symbols\",256,45.5)\n"
                "Line 0 0 1 1\n    Pen (1,2,0)\n"
                "Pline 2 smooth\n0 0\n1 1\n    Smooth\n"
                "Pline\n  3\n1 1\n2 2\n3 3\n"
                "Pline Multiple 2\n  2\n1 1\n2 2\n  1\n3 3\n"
                "Region 2\n  4\n0 0\n1 0\n1 1\n0 0\n  3\n5 5\n6 5\n5 6\n    Brush (2,16711680)\n"
                "    Center 0.5 0.25\n"
                "Region 1\n  3\n0 0\n1 0\n0 1\n    Brush (2,1,3)\n"
                "Text \"a \"\"quoted\"\" text\"\n 0 0 10 2\n    Font (\"Arial\",0,0,255)\n"
                "    Label Line Arrow 4 5\n"
                "Text\n  plain text, more\n 1 1 2 2\n"
                "None\n"
                "Rect 0 0 1 1\n"
                "Point 9 9\n";
    const std::string mid = "\"x, y\",4,2.5,20240101,T\n"
                            ",,,,F\n"
                            "c,12.9,x,,t\n"
                            "d,-3,1e3,,\n"
                            "e,1,1,1,T\n"
                            "f,2,2,2,T\n"
                            "g,3,3,3,T\n"
                            "h,4,4,4,T\n"
                            "i,5,5,5,T\n"
                            "j,6,6,6,T\n"
                            "k,7,7,7,T\n"
                            "l,8,8,8,T\n"
                            "none row\n"
                            "m,9,9,9,T\n"
                            "n,10,10,10,T\n";
    const ReadResult result = ReadPair(mif, mid);
    ASSERT_TRUE(result.ok);
    const auto row = [](const char *name, int count) {
        const std::string n = std::to_string(count);
        return std::vector<std::string>{std::string("String 0 ") + name, "Int 1 " + n,
                                        "Double 2 " + n, "Logical 4 1", "End"};
    };
    std::vector<std::string> expected = Lines({
        "Charset WindowsLatin1",
        "CoordSys global 0 units 1",
        "Column Name 0 20",
        "Column Count 1 0",
        "Column Value 2 0",
        "Column Day 3 0",
        "Column Wet 4 0",
        "Point 1 2 symbol 0 35 255 12 |0|0||0",
        "String 0 x, y",
        "Int 1 4",
        "Double 2 2.5",
        "Logical 4 1",
        "End",
        "Point 3 4 symbol 0 35 255 12 |0|0||0",
        "String 0 ",
        "Int 1 -9999999",
        "Double 2 -9999999",
        "Logical 4 0",
        "End",
        "Point 5 6 symbol 2 35 255 16 |0|0|pin.bmp|3",
        "String 0 c",
        "Int 1 12",
        "Double 2 -9999999",
        "Logical 4 0",
        "End",
        "Point 7 8 symbol 1 40 1 9 MapInfo Symbols|256|45.5|pin.bmp|3",
        "String 0 d",
        "Int 1 -3",
        "Double 2 1000",
        "Logical 4 0",
        "End",
        "Pen 1 2 0",
        "Polyline 0,0 1,1",
    });
    const auto append = [&](const std::vector<std::string> &a_lines) {
        expected.insert(expected.end(), a_lines.begin(), a_lines.end());
    };
    append(row("e", 1));
    append({"Polyline smooth 0,0 1,1"});
    append(row("f", 2));
    append({"Polyline 1,1 2,2 3,3"});
    append(row("g", 3));
    append({"Multiple | 1,1 2,2 | 3,3"});
    append(row("h", 4));
    append({"Brush 2 16711680 none", "Region | 0,0 1,0 1,1 0,0 | 5,5 6,5 5,6 centre 0.5 0.25"});
    append(row("i", 5));
    append({"Brush 2 1 3", "Region | 0,0 1,0 0,1"});
    append(row("j", 6));
    append({"Font 255", "Text a \"quoted\" text 0 0 10 2 label 1 4 5"});
    append(row("k", 7));
    append({"Text   plain text 1 1 2 2 label 1 4 5"});
    append(row("l", 8));
    append(row("m", 9)); // the rectangle: its row, no object
    append({"Point 9 9 symbol 1 40 1 9 MapInfo Symbols|256|45.5|pin.bmp|3"});
    append(row("n", 10));
    append({"Finish 0"});
    EXPECT_EQ(result.calls, expected);
    EXPECT_EQ(result.messages,
              (std::vector<std::pair<int, std::string>>{
                  {gnMessageInformation, "Cannot read date columns at this time."},
                  {gnMessageInformation,
                   "File contains entities not supported.  Current unsupported entities include "
                   "arc, text, rectangle, round rectangle, ellipse, multipoint, and collection"}}));
}

TEST(MifMidReader, ColumnTypesAndHeaderFailures) {
    struct Case {
        std::string column;
        bool ok;
        std::string shown;
    };
    const Case cases[] = {
        {"A char(20)", true, ""},
        {"A char (20)", false, "Paranthesis do not match up"},
        {"A char 20", false, "Paranthesis do not match up"},
        {"A char(x)", false, "Unable to read number of digits."},
        {"A", false, ""},
    };
    for (const Case &c : cases) {
        const ReadResult result = ReadPair(kHead + "Columns 1\n" + c.column + "\nData\n\n", "");
        EXPECT_EQ(result.ok, c.ok) << c.column;
        if (c.ok) {
            EXPECT_EQ(result.calls.at(1), "Column A 0 20");
            EXPECT_EQ(result.calls.back(), "Finish 0");
            continue;
        }
        EXPECT_EQ(result.calls.back(), "Finish 1") << c.column;
        ASSERT_FALSE(result.messages.empty()) << c.column;
        if (!c.shown.empty()) {
            EXPECT_EQ(result.messages.front().second, c.shown);
        }
        EXPECT_EQ(result.messages.back(),
                  std::make_pair(gnMessageError, std::string("Could not read mif header "
                                                             "information.")));
    }
    const ReadResult noCard = ReadPair(kHead + "Unknown 3\nData\n", "");
    EXPECT_FALSE(noCard.ok);
    const ReadResult noData = ReadPair(kHead + "Columns 0\n", "");
    EXPECT_FALSE(noData.ok);
}

TEST(MifMidReader, UnsupportedColumnsConsumeTheirFieldAndShowOnce) {
    const ReadResult result =
        ReadPair(kHead + "Columns 3\n  T Time\n  N Integer\n  W DateTime\nData\n\n"
                         "Point 1 1\nPoint 2 2\n",
                 "10:00,5,x\n11:00,6,y\n");
    EXPECT_EQ(result.calls,
              Lines({"Charset WindowsLatin1", "Column N 1 0", "Point 1 1 symbol 0 34 0 10 |0|0||0",
                     "Int 0 5", "End", "Point 2 2 symbol 0 34 0 10 |0|0||0", "Int 0 6", "End",
                     "Finish 0"}));
    EXPECT_EQ(result.messages, (std::vector<std::pair<int, std::string>>{
                                   {gnMessageInformation, "Unsupported column type."}}));
}

TEST(MifMidReader, BadObjectDataAndMissingRowsAreReportedOnce) {
    const ReadResult result = ReadPair(kHead + "Columns 1\n  N Integer\nData\n\n"
                                               "Region\n0 0\nLine 1 1 2\nPoint 1 x\n"
                                               "Region 1\n  3\n0 0\n1 1\nNone\n",
                                       "1\n2\n3\n");
    EXPECT_EQ(result.calls,
              Lines({"Charset WindowsLatin1", "Column N 1 0", "Int 0 1", "End", "Int 0 2", "End",
                     "Int 0 3", "End", "Region | 0,0 1,1", "Finish 0"}));
    EXPECT_EQ(result.messages,
              (std::vector<std::pair<int, std::string>>{
                  {gnMessageInformation, "Error reading object data."},
                  {gnMessageInformation, "Each line should have two points.  Check file."}}));
}

TEST(MifMidReader, MissingFilesAndTransformCard) {
    const yvd_test::ScratchFolder folder;
    RecordingReceiver receiver;
    {
        yvd_test::CapturedMessages messages;
        const std::string path = (folder.Path() / "absent.mif").string();
        EXPECT_FALSE(zyl::MifMidReader().Read(path, &receiver));
        EXPECT_FALSE(zyl::MifMidReader().Read(path, nullptr));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].second, "Could not open mif file " + path);
    }
    folder.Write("only.mif", kHead + "Transform 1 1 0 0\nData\n\nPoint 1 1\n");
    yvd_test::CapturedMessages messages;
    EXPECT_TRUE(zyl::MifMidReader().Read((folder.Path() / "only").string(), &receiver));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].first, gnMessageError);
    EXPECT_EQ(messages.shown[0].second, "The TRANSFORM card is not supported. The data will read "
                                        "in but not be transformed.");
    EXPECT_EQ(messages.shown[1].second,
              "Could not open mid file " + (folder.Path() / "only.mid").string());
    receiver.Flush();
    EXPECT_EQ(receiver.calls.back(), "Finish 0");
}

TEST(MifMidReader, DeclaredDelimiterSplitsTheRows) {
    const ReadResult result =
        ReadPair("Version 300\nDelimiter \"\t\"\nColumns 2\n  A Char(10)\n  B Float\nData\n\n"
                 "Point 1 1\n",
                 "\"a\tb\",c\t2.5\n");
    EXPECT_EQ(result.calls,
              Lines({"Column A 0 10", "Column B 2 0", "Point 1 1 symbol 0 34 0 10 |0|0||0",
                     "String 0 a\tb", "Double 1 2.5", "End", "Finish 0"}));
}

// OGR's objects of the pair: each as "kind x,y ..." with its field values.
std::vector<std::string> ReadWithOgr(const std::filesystem::path &a_mif) {
    std::vector<std::string> objects;
    GDALAllRegister();
    GDALDatasetH dataset =
        GDALOpenEx(a_mif.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr);
    if (!dataset)
        return objects;
    OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        std::ostringstream text;
        OGRGeometryH geometry = OGR_F_GetGeometryRef(feature);
        const auto points = [&](OGRGeometryH a_part) {
            for (int i = 0; i < OGR_G_GetPointCount(a_part); ++i)
                text << " " << OGR_G_GetX(a_part, i) << "," << OGR_G_GetY(a_part, i);
        };
        switch (wkbFlatten(OGR_G_GetGeometryType(geometry))) {
        case wkbPoint:
            text << "Point";
            points(geometry);
            break;
        case wkbLineString:
            text << "Polyline";
            points(geometry);
            break;
        default:
            text << (wkbFlatten(OGR_G_GetGeometryType(geometry)) == wkbMultiLineString ? "Multiple"
                                                                                       : "Region");
            for (int part = 0; part < OGR_G_GetGeometryCount(geometry); ++part) {
                text << " |";
                points(OGR_G_GetGeometryRef(geometry, part));
            }
        }
        for (int field = 0; field < OGR_F_GetFieldCount(feature); ++field)
            text << " [" << OGR_F_GetFieldAsString(feature, field) << "]";
        objects.push_back(text.str());
        OGR_F_Destroy(feature);
    }
    GDALClose(dataset);
    return objects;
}

// Our objects in the same form.
class ObjectReceiver : public RecordingReceiver {
  public:
    std::vector<std::string> objects;
    void AddPoint(const zyl::Pt2<double> &a_point, const zyl::EMifMidSymbol &) override {
        Start() << "Point " << a_point.x << "," << a_point.y;
    }
    void AddPolyline(const zyl::MifPointList &a_points, bool) override {
        Points(Start() << "Polyline", a_points);
    }
    void AddMultiplePolyline(const std::vector<zyl::MifPointList> &a_sections, bool) override {
        std::ostream &out = Start() << "Multiple";
        for (const zyl::MifPointList &section : a_sections)
            Points(out << " |", section);
    }
    void AddRegion(const std::vector<zyl::MifPointList> &a_polygons,
                   const std::optional<zyl::Pt2<double>> &) override {
        std::ostream &out = Start() << "Region";
        for (const zyl::MifPointList &polygon : a_polygons)
            Points(out << " |", polygon);
    }
    void SetDoubleValue(int, double a_value) override { m_text << " [" << a_value << "]"; }
    void SetIntValue(int, int a_value) override { m_text << " [" << a_value << "]"; }
    void SetStringValue(int, const std::string &a_value) override {
        m_text << " [" << a_value << "]";
    }
    void EndRecord() override { objects.push_back(m_text.str()); }

  private:
    std::ostream &Start() {
        m_text.str("");
        return m_text;
    }
    static void Points(std::ostream &a_out, const zyl::MifPointList &a_points) {
        for (const zyl::Pt2<double> &point : a_points)
            a_out << " " << point.x << "," << point.y;
    }
    std::ostringstream m_text;
};

TEST(MifMidReader, ReadsWhatOgr2ogrWritesAsOgrDoes) {
    const yvd_test::ScratchFolder folder;
    const auto csv = folder.Write(
        "src.csv", "WKT,name,count,value\n"
                   "\"POLYGON((0 0,10 0,10 10,0 10,0 0),(2 2,3 2,3 3,2 2))\",\"a, quoted "
                   "\"\"x\"\"\",3,1.5\n"
                   "\"POINT(5.25 -6)\",plain,7,2.25\n"
                   "\"LINESTRING(1 1,2 2,3 5)\",line,-4,3\n"
                   "\"MULTILINESTRING((1 1,2 2),(3 3,4 4,5 5))\",multi,9,4.5\n");
    const std::filesystem::path mif = folder.Path() / "out.mif";
    const std::string command = "ogr2ogr -f \"MapInfo File\" -dsco FORMAT=MIF " + mif.string() +
                                " " + csv.string() +
                                " -oo GEOM_POSSIBLE_NAMES=WKT -oo KEEP_GEOM_COLUMNS=NO"
                                " -oo AUTODETECT_TYPE=YES > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_NE(yvd_test::ReadWholeFile(folder.Path() / "out.mid").find("\"a, quoted \"\"x\"\"\""),
              std::string::npos);

    const std::vector<std::string> ogr = ReadWithOgr(mif);
    ASSERT_EQ(ogr.size(), 4u);
    yvd_test::CapturedMessages messages;
    ObjectReceiver receiver;
    ASSERT_TRUE(zyl::MifMidReader().Read(mif.string(), &receiver));
    EXPECT_EQ(receiver.objects, ogr);
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
