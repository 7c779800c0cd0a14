#include "Shared1/errorstack/ErrorStack.h"
#include "Shared1/kmz/KmzExport.h"
#include "Shared1/kmz/KmzWriters.h"
#include "Shared1/util/KmlElement.h"
#include "support/TestFiles.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace {

std::string Entry(const std::filesystem::path &a_archive, const std::string &a_entry) {
    return yvd_test::RunTool({"unzip", "-p", a_archive.string(), a_entry}).output;
}

// The entry names of the archive in their order.
std::vector<std::string> EntryNames(const std::filesystem::path &a_archive) {
    std::istringstream listing(yvd_test::RunTool({"unzip", "-Z1", a_archive.string()}).output);
    std::vector<std::string> names;
    for (std::string name; std::getline(listing, name);)
        names.push_back(name);
    return names;
}

std::vector<std::string> SplitCrLf(const std::string &a_text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = a_text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(a_text.substr(start, end - start));
    EXPECT_EQ(start, a_text.size()) << "text after the last CR LF";
    return lines;
}

std::vector<std::string> FolderEntries(const std::filesystem::path &a_folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(a_folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Image() {
    std::string bytes(172, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

std::vector<std::string> OverlayLines(const std::string &a_name, int a_number,
                                      const std::string &a_east, const std::string &a_west,
                                      const std::string &a_rotation, const std::string &a_begin,
                                      const std::string &a_end) {
    return {"    <GroundOverlay>",
            "      <name>" + a_name + "_" + std::to_string(a_number) + "</name>",
            "      <Icon>",
            "        <href>" + a_name + "</href>",
            "        <viewBoundScale>0.75</viewBoundScale>",
            "      </Icon>",
            "      <LatLonBox>",
            "        <north>50</north>",
            "        <south>10</south>",
            "        <east>" + a_east + "</east>",
            "        <west>" + a_west + "</west>",
            "        <rotation>" + a_rotation + "</rotation>",
            "      </LatLonBox>",
            "      <TimeSpan>",
            "        <begin>" + a_begin + "</begin>",
            "        <end>" + a_end + "</end>",
            "      </TimeSpan>",
            "    </GroundOverlay>"};
}

TEST(KmzExport, TwoOverlaysMakeTheArchiveAndItsDocument) {
    const yvd_test::ScratchFolder folder;
    const std::filesystem::path work = folder.Path() / "work";
    std::filesystem::create_directory(work);
    const std::filesystem::path archive = folder.Path() / "testfile.kmz";
    bool succeeded = false;
    {
        zyl::kmz::Export exporter("testing123", archive.string().c_str(),
                                  (work.string() + "/").c_str());
        std::istringstream first(Image()), second(Image());
        zyl::KmzWriteGroundOverlay(exporter, first, "image1name.png", 50, 10, -60, -100, 0,
                                   "2005-08-28T14:45:15Z", "2005-08-28T17:45:15Z");
        zyl::KmzWriteGroundOverlay(exporter, second, "image2name.png", 50, 10, -100, -140, 180,
                                   "2005-08-28T17:45:15Z", "2005-08-28T20:45:15Z");
        succeeded = exporter.Succeeded();
    }
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(FolderEntries(work).empty());
    EXPECT_EQ(EntryNames(archive),
              (std::vector<std::string>{"image1name.png", "image2name.png", "doc.kml"}));
    EXPECT_EQ(Entry(archive, "image2name.png"), Image());
    const std::vector<std::string> lines = SplitCrLf(Entry(archive, "doc.kml"));
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_EQ(lines[1].rfind("<!-- ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("<kml xmlns=\"", 0), 0u);
    EXPECT_EQ(lines[3], "  <Document>");
    std::vector<std::string> body = OverlayLines("image1name.png", 1, "-60", "-100", "0",
                                                 "2005-08-28T14:45:15Z", "2005-08-28T17:45:15Z");
    const std::vector<std::string> secondLines = OverlayLines(
        "image2name.png", 2, "-100", "-140", "180", "2005-08-28T17:45:15Z", "2005-08-28T20:45:15Z");
    body.insert(body.end(), secondLines.begin(), secondLines.end());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 40), body);
    EXPECT_EQ(lines[40], "  </Document>");
    EXPECT_EQ(lines[41], "</kml>");
    EXPECT_EQ(yvd_test::RunTool({"unzip", "-tq", archive.string()}).status, 0);
}

// The document of an export that only writes through the given call.
template <typename Write> std::string DocumentOf(Write a_write) {
    const yvd_test::ScratchFolder folder;
    const std::filesystem::path archive = folder.Path() / "out.kmz";
    {
        zyl::kmz::Export exporter("n", archive.string().c_str(),
                                  (folder.Path().string() + "/").c_str());
        a_write(exporter);
    }
    return Entry(archive, "doc.kml");
}

std::string Between(const std::string &a_text, const std::string &a_from, const std::string &a_to) {
    const std::size_t start = a_text.find(a_from);
    if (start == std::string::npos)
        return "<missing>";
    return a_text.substr(start, a_text.find(a_to, start) + a_to.size() - start);
}

TEST(KmzExport, AltitudeModeAndTimeSpans) {
    const std::string doc = DocumentOf([](zyl::kmz::Export &a_export) {
        std::istringstream image("x");
        zyl::KmzWriteGroundOverlay(a_export, image, "a.png", 1, 0, 1, 0, 0, nullptr, nullptr);
        a_export.SetAltitudeMode(1);
        a_export.SetAltitude(250.5);
        zyl::KmzWriteGroundOverlay(a_export, image, "b.png", 1, 0, 1, 0, 0, "2005", nullptr);
        a_export.SetAltitudeMode(2);
        zyl::KmzWriteGroundOverlay(a_export, image, "c.png", 1, 0, 1, 0, 0, "", nullptr);
    });
    EXPECT_EQ(Between(doc, "<name>a.png_1", "</GroundOverlay>").find("altitude"),
              std::string::npos);
    EXPECT_EQ(Between(doc, "<name>a.png_1", "</GroundOverlay>").find("TimeSpan"),
              std::string::npos);
    EXPECT_EQ(Between(Between(doc, "<name>b.png_2", "</GroundOverlay>"), "</Icon>", "<LatLonBox>"),
              "</Icon>\r\n      <altitude>250.5</altitude>\r\n"
              "      <altitudeMode>absolute</altitudeMode>\r\n      <LatLonBox>");
    EXPECT_EQ(Between(doc, "<name>b.png_2", "</GroundOverlay>").find("<end>"), std::string::npos);
    const std::string third = Between(doc, "<name>c.png_3", "</GroundOverlay>");
    EXPECT_EQ(third.find("altitude"), std::string::npos);
    EXPECT_NE(third.find("<TimeSpan>\r\n        <begin></begin>\r\n      </TimeSpan>"),
              std::string::npos);
}

TEST(KmzExport, PlacemarksNumberApartAndReadBackThroughLibkml) {
    const yvd_test::ScratchFolder folder;
    const std::filesystem::path archive = folder.Path() / "marks.kmz";
    {
        zyl::kmz::Export exporter("marks", archive.string().c_str(),
                                  (folder.Path().string() + "/").c_str());
        zyl::KmzWriteLookAt(exporter, -111.8912345, 40.5, 50.0);
        zyl::KmzWritePolygonPlacemarks(exporter, {-111.5, -111.25, -111.25, -111.5},
                                       {40.0, 40.0, 40.25, 40.0}, {1, 2, 3, 1}, 255, 0, 0, 127, 2,
                                       0, 255, 0, 255, 0);
        std::istringstream image("png");
        zyl::KmzWriteGroundOverlay(exporter, image, "i.png", 1, 0, 1, 0, 0, nullptr, nullptr);
        zyl::KmzWriteLinePlacemarks(exporter, -111.5, 40.25, 12, 1, 2, 3, 4, 3, nullptr, nullptr);
        zyl::KmzWritePolygonPlacemarks(exporter, {}, {}, {}, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    }
    const std::string doc = Entry(archive, "doc.kml");
    EXPECT_NE(doc.find("<longitude>-111.891</longitude>\r\n      <latitude>40.5</latitude>\r\n"
                       "      <range>50</range>"),
              std::string::npos);
    EXPECT_NE(doc.find("<Style id=\"lineStyle1\">\r\n      <LineStyle>\r\n        "
                       "<color>04030201</color>\r\n        <width>3</width>"),
              std::string::npos);
    EXPECT_NE(doc.find("<name>Line 1</name>\r\n      <styleUrl>#lineStyle1</styleUrl>"),
              std::string::npos);
    EXPECT_NE(doc.find("<coordinates>-111.50000000,40.25000000,0 "
                       "-111.50000000,40.25000000,12.00000000</coordinates>"),
              std::string::npos);
    EXPECT_NE(doc.find("<color>7f0000ff</color>"), std::string::npos);
    EXPECT_NE(doc.find("<color>ff00ff00</color>\r\n        <fill>1</fill>\r\n        "
                       "<outline>0</outline>"),
              std::string::npos);
    EXPECT_NE(doc.find("<name>Poly 2</name>"), std::string::npos);
    EXPECT_NE(doc.find("<outline>1</outline>"), std::string::npos);
    EXPECT_NE(doc.find("<coordinates>-111.50000000,40.00000000,1.00000000 "
                       "-111.25000000,40.00000000,2.00000000 -111.25000000,40.25000000,3.00000000 "
                       "-111.50000000,40.00000000,1.00000000 </coordinates>"),
              std::string::npos);
    EXPECT_NE(doc.find("<coordinates></coordinates>"), std::string::npos);

    const std::filesystem::path kml = folder.Path() / "doc.kml";
    std::ofstream(kml, std::ios::binary) << doc;
    EXPECT_EQ(yvd_test::RunTool({"xmllint", "--noout", kml.string()}).status, 0);
    const std::string info = yvd_test::RunTool({"ogrinfo", "--config", "GDAL_SKIP", "KML", "-ro",
                                                "-al", archive.string()})
                                 .output;
    EXPECT_NE(info.find("Name (String) = Line 1"), std::string::npos) << info;
    EXPECT_NE(info.find("Name (String) = Poly 1"), std::string::npos) << info;
    EXPECT_NE(info.find("LINESTRING Z (-111.5 40.25 0,-111.5 40.25 12)"), std::string::npos)
        << info;
    EXPECT_NE(info.find("POLYGON Z ((-111.5 40.0 1,-111.25 40.0 2,-111.25 40.25 3,-111.5 40.0 1))"),
              std::string::npos)
        << info;
}

TEST(KmzExport, TilesWriteTheirRegionLinksAndOverlay) {
    const std::vector<Pt3d> lowerLeft = {{-112, 40, 0}, {-111, 40, 0}, {-112, 41, 0}};
    const std::vector<Pt3d> upperRight = {{-111, 41, 0}, {-110, 41, 0}, {-111, 42, 0}};
    const std::string doc = DocumentOf([&](zyl::kmz::Export &a_export) {
        const double north = 42, south = 40, east = -110, west = -112, rotation = 0, altitude = 5;
        const std::int32_t minPixels = 128, maxPixels = -1, childMin = 256, childMax = 1024;
        const std::uint8_t absolute = 1, withRegion = 1, without = 0;
        zyl::KmzWriteTile(a_export, a_export.Document(), "t.png", "a.kml", "", "c.kml", "d.kml",
                          lowerLeft, upperRight, north, south, east, west, rotation, minPixels,
                          maxPixels, childMin, childMax, absolute, altitude, nullptr, nullptr,
                          withRegion);
        const double fine = -111.87654321;
        zyl::KmzWriteTile(a_export, a_export.Document(), "u.png", "a.kml", "b.kml", "", "",
                          lowerLeft, upperRight, north, south, east, fine, rotation, minPixels,
                          maxPixels, childMin, childMax, without, altitude, nullptr, nullptr,
                          without);
    });
    EXPECT_NE(doc.find("    <Region>\r\n      <Lod>\r\n        <minLodPixels>128</minLodPixels>"
                       "\r\n        <maxLodPixels>-1</maxLodPixels>\r\n      </Lod>\r\n      "
                       "<LatLonAltBox>\r\n        <north>42</north>"),
              std::string::npos);
    EXPECT_NE(doc.find("<NetworkLink>\r\n      <name>a.kml</name>\r\n      <Region>"),
              std::string::npos);
    EXPECT_NE(doc.find("<north>42</north>\r\n          <south>41</south>\r\n          "
                       "<east>-111</east>\r\n          <west>-112</west>"),
              std::string::npos);
    EXPECT_NE(doc.find("<Link>\r\n        <href>c.kml</href>\r\n        "
                       "<viewRefreshMode>onRegion</viewRefreshMode>"),
              std::string::npos);
    EXPECT_EQ(doc.find("d.kml"), std::string::npos);
    EXPECT_EQ(doc.find("b.kml"), std::string::npos);
    EXPECT_NE(doc.find("<name>t.png</name>"), std::string::npos);
    EXPECT_NE(doc.find("<altitude>5</altitude>"), std::string::npos);
    const std::string second = Between(doc, "<name>u.png", "</GroundOverlay>");
    EXPECT_NE(second.find("<west>-111.8765432</west>"), std::string::npos);
    EXPECT_EQ(second.find("altitude"), std::string::npos);
    const auto count = [&doc](const std::string &a_tag) {
        std::size_t found = 0;
        for (std::size_t at = doc.find(a_tag); at != std::string::npos;
             at = doc.find(a_tag, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("<Region>"), 3u);
    EXPECT_EQ(count("<NetworkLink>"), 2u);
    EXPECT_EQ(count("<GroundOverlay>"), 2u);
}

TEST(KmzExport, ClosedArchiveAndBadEntriesLeaveNoTemporaryFiles) {
    const yvd_test::ScratchFolder folder;
    const std::filesystem::path work = folder.Path() / "work";
    std::filesystem::create_directory(work);
    const std::filesystem::path archive = folder.Path() / "closed.kmz";
    zyl::ErrorStack::Instance().Clear();
    {
        zyl::kmz::Export exporter("n", archive.string().c_str(), (work.string() + "/").c_str());
        const auto file = folder.Write("extra.kml", "<kml/>");
        exporter.AddFile("sub/extra.kml", file.string().c_str());
        exporter.AddFile("../escape.kml", file.string().c_str());
        EXPECT_FALSE(exporter.Succeeded());
        EXPECT_FALSE(zyl::ErrorStack::Instance().Empty());
        exporter.CloseArchive();
        std::istringstream image("late");
        zyl::KmzWriteGroundOverlay(exporter, image, "late.png", 1, 0, 1, 0, 0, nullptr, nullptr);
    }
    zyl::ErrorStack::Instance().Clear();
    EXPECT_TRUE(FolderEntries(work).empty());
    EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"sub/extra.kml"}));

    bool succeeded = true;
    {
        zyl::kmz::Export exporter("n", (folder.Path() / "no/such/a.kmz").string().c_str(),
                                  (work.string() + "/").c_str());
        succeeded = exporter.Succeeded();
        std::istringstream image("x");
        zyl::KmzWriteGroundOverlay(exporter, image, "x.png", 1, 0, 1, 0, 0, nullptr, nullptr);
    }
    zyl::ErrorStack::Instance().Clear();
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(FolderEntries(work).empty());
}

TEST(KmzExport, ElementTextsAreEscaped) {
    const std::string doc = DocumentOf([](zyl::kmz::Export &a_export) {
        std::istringstream image("x");
        zyl::KmzWriteGroundOverlay(a_export, image, "a&b<c>.png", 1, 0, 1, 0, 0, nullptr, nullptr);
    });
    EXPECT_NE(doc.find("<href>a&amp;b&lt;c&gt;.png</href>"), std::string::npos);
}

} // namespace
