#include "source/display/gl/ESymbolTableLegends.h"

#include "source/Hydrology/LsLandTables.h"
#include "source/Hydrology/ValueGrids.h"
#include "source/display/dpDemDisplayAttributes.h"
#include "source/display/dpLegendStacking.h"
#include "source/display/dpSoilLandMaps.h"
#include "support/GlCanvasTest.h"

#include "support/IdGridFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// IDs in use come from the soil type and land use grids, shown.
class SymbolTableLegends : public yvd_test::GlCanvasTest {
  protected:
    SymbolTableLegends() {
        g_soilgroupatt.on = true;
        g_displaydemlandusegrids = true;
        dpResetLegendStacking();
    }
    ~SymbolTableLegends() override {
        dmSoilTypeGrid() = ClassGrid();
        dmLandUseGrid() = ClassGrid();
        g_soilgroupatt.on = false;
        LsSoilTable().clear();
        LsLandTable().clear();
        dpCollectSoilTypeIds();
        dpCollectLandUseIds();
        dpResetLegendStacking();
    }

    static std::vector<std::string> Texts(const std::vector<dpSymbolTableRow> &rows) {
        std::vector<std::string> texts;
        for (const dpSymbolTableRow &row : rows)
            texts.push_back(row.text);
        return texts;
    }
};

TEST_F(SymbolTableLegends, SoilRowsNameTheHydrologicGroupOrNone) {
    yvd_test::FillIdGrid(dmSoilTypeGrid(), {9, 3, 4});
    LsSoilTable()[3] = std::make_shared<LsSoilType>(LsSoilType{3, "Loam", 2});
    LsSoilTable()[4] = std::make_shared<LsSoilType>(LsSoilType{4, "Clay", 7});
    EXPECT_EQ(Texts(ESoilGroupLegend::Rows()),
              (std::vector<std::string>{"Type C  ID 3    Loam", "<NONE>  ID 4    Clay",
                                        "<NONE>  ID 9    <NONE>"}));
    // An ID the table lacks shows only while its entry is shown.
    dpSoilTypeMap().at(9).on = false;
    EXPECT_EQ(ESoilGroupLegend::Rows().size(), 2u);
}

TEST_F(SymbolTableLegends, LandUseRowsComeFromTheTableOrShowNone) {
    yvd_test::FillIdGrid(dmLandUseGrid(), {12, 5});
    EXPECT_EQ(Texts(ELandUseLegend::Rows()),
              (std::vector<std::string>{"ID 5    <NONE>", "ID 12   <NONE>"}));
    LsLandTable()[5] = std::make_shared<LsLandUse>(LsLandUse{5, "Forest"});
    EXPECT_EQ(Texts(ELandUseLegend::Rows()),
              (std::vector<std::string>{"ID 5    Forest", "ID 12   <NONE>"}));
}

TEST_F(SymbolTableLegends, ATableLegendStacksByItsRowsAndNothingInUseDrawsNothing) {
    const auto legend = dpGetSoilGroupLegend();
    EXPECT_EQ(legend, dpGetSoilGroupLegend());
    EXPECT_EQ(legend->title, "Soil Group");
    EXPECT_EQ(legend->itemspacing, 3);
    legend->location = ELegend::TopLeft;
    legend->Draw();
    EXPECT_EQ(dpLegendStacking()[0], 0);

    yvd_test::FillIdGrid(dmSoilTypeGrid(), {3, 4});
    legend->Draw();
    EXPECT_GT(dpLegendStacking()[0], 30 + 2 * 3) << "30 pixels and two rows";
    EXPECT_EQ((dpLegendStacking()[0] - 30) % 2, 0);
}

} // namespace
