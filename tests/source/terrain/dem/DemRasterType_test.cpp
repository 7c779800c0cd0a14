#include "source/terrain/dem/DemRasterType.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

TEST(DemRasterType, KindsFromExtensionAndFirstLine) {
    yvd_test::ScratchFolder folder;
    struct Case {
        const char *name;
        std::string contents;
        int kind;
    } cases[] = {
        {"a.asc", "ncols 3\nnrows 2\nxllcorner 0\n", 1},
        {"f.asc", "NCOLS 3\nnrows 2\nbyteorder LSBFIRST\n", 6},
        {"g.asc", "north: 10\nsouth: 0\n", 2},
        {"x.hdr", "ncols 3\n", 6},
        {"y.hdr", "BYTEORDER M\n", 7},
        {"z.flt", "", 6},
        {"d.dt1", "UHL1" + std::string(200, ' '), 3},
        {"s.dem", "short title\n", 3},
        {"u.dem", "    QUAD NAME" + std::string(190, ' '), 5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dmGetRasterType(folder.Write(c.name, c.contents).string()), c.kind) << c.name;
    EXPECT_EQ(dmGetRasterType((folder.Path() / "missing.asc").string()), -1);
    EXPECT_EQ(dmGetRasterType(folder.Write("blank.asc", "\n").string()), -1);
}
