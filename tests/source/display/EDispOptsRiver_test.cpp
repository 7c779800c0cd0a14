#include "source/display/EDispOptsRiver.h"
#include "source/display/dpDisplayAttributes.h"
#include "support/TestFiles.h"
#include "zydf/ZyWrapFiles.h"
#include "zydf/ZyWrapGroups.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Puts back the program-wide values a test changes.
class RiverRecord : public ::testing::Test {
  protected:
    RiverRecord()
        : schematic(g_rivhydschematt), lines(g_rivhydschlineatt), bc(g_rivhydbcatt),
          reach(g_rivhydreachicon), names(g_rivhydrchnameatt) {}
    ~RiverRecord() override {
        g_rivhydschematt = schematic;
        g_rivhydschlineatt = lines;
        g_rivhydbcatt = bc;
        g_rivhydreachicon = reach;
        g_rivhydrchnameatt = names;
    }

    void WriteRiver(const std::function<void(zf_hid_t)> &fill) {
        zf_hid_t file = -1;
        zwCreateFile(path, &file, true);
        fill(file);
        zwCloseFile(file);
    }
    void ReadRiver(EDispOptsRiver &record) {
        zf_hid_t file = -1;
        zwOpenFile(path.c_str(), &file, true);
        record.Read(file);
        zwCloseFile(file);
    }

    yvd_test::ScratchFolder folder;
    std::string path = (folder.Path() / "project.h5").string();

  private:
    zyl::displayattribute schematic, lines, bc, reach, names;
};

TEST_F(RiverRecord, CopiesTheProgramWideValuesAndAppliesThemBack) {
    const EDispOptsRiver defaults;
    EXPECT_EQ(defaults.m_rivhydreachicon.GetColor(), (zyl::Color4{255, 102, 0, 0}));
    EXPECT_EQ(defaults.m_rivhydreachicon.symbolId, 2);
    EXPECT_EQ(defaults.m_rivhydreachicon.size, 10);
    EXPECT_EQ(defaults.m_rivhydlinkicon.GetColor(), (zyl::Color4{51, 153, 51, 0}));
    EXPECT_EQ(defaults.m_rivhydnodeicon.symbolId, 1);
    EXPECT_TRUE(defaults.m_rivhydxsecicon.GetDisplay());

    g_rivhydbcatt.type = zyl::FILL_ATT;
    g_rivhydbcatt.u.kind5.first = 7;
    g_rivhydschlineatt.u.line.width = 4;
    g_rivhydschlineatt.u.line.style = 1;
    const EDispOptsRiver copied;
    EXPECT_EQ(copied.m_rivhydbcatt.pattern, 7);
    EXPECT_EQ(copied.m_rivhydschlineatt.width, 4);
    EXPECT_EQ(copied.m_rivhydschlineatt.style, 1);

    EDispOptsRiver record;
    record.m_rivhydschematt.Set(false, zyl::Color4{1, 2, 3, 4});
    record.m_rivhydreachicon.SetAll(false, zyl::Color4{9, 8, 7, 0}, 14, 5);
    record.m_rivhydbcatt.SetAll(true, zyl::Color4{}, 3);
    record.m_rivhydrchnameatt.font.kind = zyl::Font::STOCK2;
    record.Apply();
    EXPECT_FALSE(g_rivhydschematt.on);
    EXPECT_EQ(g_rivhydschematt.color, (zyl::Color4{1, 2, 3, 4}));
    EXPECT_FALSE(g_rivhydreachicon.on);
    EXPECT_EQ(g_rivhydreachicon.u.symbol.size, 14);
    EXPECT_EQ(g_rivhydreachicon.u.symbol.symbolid, 5);
    EXPECT_EQ(g_rivhydbcatt.u.kind5.first, 3);
    EXPECT_EQ(g_rivhydrchnameatt.m_font->kind, zyl::Font::STOCK2);
}

TEST_F(RiverRecord, AFileRestoresWhatItStoresAndKeepsTheFonts) {
    EDispOptsRiver saved;
    saved.m_rivhydgeolineatt.SetAll(false, zyl::Color4{10, 20, 30, 0}, 3, 1);
    saved.m_rivhydnodeicon.SetAll(true, zyl::Color4{1, 1, 1, 0}, 12, 4);
    saved.m_rivhydrchnameatt.Set(false, zyl::Color4{5, 5, 5, 0});
    saved.m_rivhydrchnameatt.font.kind = zyl::Font::STOCK2;
    WriteRiver([&](zf_hid_t file) { saved.Write(file, -1); });

    EDispOptsRiver read;
    read.m_rivhydrchnameatt.font.kind = zyl::Font::STOCK1;
    ReadRiver(read);
    EXPECT_FALSE(read.m_rivhydgeolineatt.GetDisplay());
    EXPECT_EQ(read.m_rivhydgeolineatt.GetColor(), (zyl::Color4{10, 20, 30, 0}));
    EXPECT_EQ(read.m_rivhydgeolineatt.width, 3);
    EXPECT_EQ(read.m_rivhydgeolineatt.style, 1);
    EXPECT_EQ(read.m_rivhydnodeicon.size, 12);
    EXPECT_EQ(read.m_rivhydnodeicon.symbolId, 4);
    EXPECT_FALSE(read.m_rivhydrchnameatt.GetDisplay());
    EXPECT_EQ(read.m_rivhydrchnameatt.GetColor(), (zyl::Color4{5, 5, 5, 0}));
    EXPECT_EQ(read.m_rivhydrchnameatt.font.kind, zyl::Font::STOCK1) << "fonts are not stored";
}

TEST_F(RiverRecord, AFileWithoutTheGroupOrSomeSubgroupsKeepsTheRest) {
    WriteRiver([](zf_hid_t) {});
    EDispOptsRiver record;
    record.m_rivhydlinkicon.SetAll(false, zyl::Color4{3, 3, 3, 0}, 20, 6);
    ReadRiver(record);
    EXPECT_FALSE(record.m_rivhydlinkicon.GetDisplay());
    EXPECT_EQ(record.m_rivhydlinkicon.size, 20);

    EDispAttSymbol node;
    node.SetAll(true, zyl::Color4{7, 7, 7, 0}, 9, 2);
    WriteRiver([&](zf_hid_t file) {
        zf_hid_t group = -1;
        zwCreateGenericGroup(file, "River", &group);
        node.WriteToFile(group, "m_rivhydnodeicon", -1);
        zwCloseGroup(group);
    });
    ReadRiver(record);
    EXPECT_EQ(record.m_rivhydnodeicon.GetColor(), (zyl::Color4{7, 7, 7, 0}));
    EXPECT_EQ(record.m_rivhydnodeicon.size, 9);
    EXPECT_EQ(record.m_rivhydlinkicon.size, 20);
}

} // namespace
