#include "source/display/EDispOpts2DGrid.h"

#include "shared/contours/cnContourOptions.h"
#include "shared/datasets/fdgridrecord.h"
#include "shared/datasets/functionrec.h"
#include "shared/etree/ETreeItem.h"
#include "source/display/dp2DGridDisplayAttributes.h"
#include "source/display/dpDispAttCopy.h"
#include "source/display/dpOptionsFileValues.h"
#include "source/terrain/grid2d/fdActiveGrid.h"
#include "source/terrain/grid2d/fdGridFrames.h"
#include "zydf/ZyWrapGroups.h"

namespace {

bool IsGridChecked(const fdgridrecord &grid) { return grid.treeitem && grid.treeitem->IsChecked(); }

functionrec *ContourDatasetOf(const fdgridrecord &grid) {
    functionrec *dataset = grid.scalarlist.GetActiveFunction();
    return dataset && dataset->contourOptions ? dataset : nullptr;
}

std::vector<functionrec *> CountingGridDatasets() {
    std::vector<functionrec *> datasets;
    for (const fdgridframe *frame : fdGridFrameList())
        if (frame->grid && IsGridChecked(*frame->grid))
            if (functionrec *dataset = ContourDatasetOf(*frame->grid))
                datasets.push_back(dataset);
    return datasets;
}

} // namespace

functionrec *dp2DGridShownContourDataset() {
    if (const fdgridrecord *active = fdGetActiveGrid())
        if (functionrec *dataset = active->scalarlist.GetActiveFunction())
            return dataset;
    const std::vector<functionrec *> counting = CountingGridDatasets();
    return counting.empty() ? nullptr : counting.back();
}

std::vector<functionrec *> dp2DGridContourDatasetsToSet() {
    if (const fdgridrecord *active = fdGetActiveGrid()) {
        functionrec *dataset = ContourDatasetOf(*active);
        return dataset ? std::vector<functionrec *>{dataset} : std::vector<functionrec *>{};
    }
    return CountingGridDatasets();
}

functionrec *dp2DGridOptionsDataset() {
    const fdgridrecord *grid = fdGetActiveGrid();
    if (!grid)
        for (const fdgridframe *frame : fdGridFrameList())
            if (frame->grid && IsGridChecked(*frame->grid))
                grid = frame->grid;
    return grid ? grid->scalarlist.GetActiveFunction() : nullptr;
}

template <class Self, class Visit> void EDispOpts2DGrid::ForEachAttribute(Self &self, Visit visit) {
    visit("m_2Dgridnodeatt", self.m_2Dgridnodeatt, g_2Dgridnodeatt);
    visit("m_2Dgriddigitaldamsatt", self.m_2Dgriddigitaldamsatt, g_2Dgriddigitaldamsatt);
    visit("m_2Dgridcellatt", self.m_2Dgridcellatt, g_2Dgridcellatt);
    visit("m_2Dgridboundaryatt", self.m_2Dgridboundaryatt, g_2Dgridboundaryatt);
    visit("m_2Dgridembankmentedgesatt", self.m_2Dgridembankmentedgesatt,
          g_2Dgridembankmentedgesatt);
    visit("m_2Dgridinactivecellatt", self.m_2Dgridinactivecellatt, g_2Dgridinactivecellatt);
    visit("m_2Dgridstreamboundaryatt", self.m_2Dgridstreamboundaryatt, g_2Dgridstreamboundaryatt);
    visit("m_2Dgridflowvectorsatt", self.m_2Dgridflowvectorsatt, g_2Dgridflowvectorsatt);
    visit("m_2Dgridorientationindicesatt", self.m_2Dgridorientationindicesatt,
          g_2Dgridorientationindicesatt);
    visit("m_2Dgridnodalelevationsatt", self.m_2Dgridnodalelevationsatt,
          g_2Dgridnodalelevationsatt);
    visit("m_2Dgridscalarsatt", self.m_2Dgridscalarsatt, g_2Dgridscalarsatt);
    visit("m_2Dgridwetlandcellsatt", self.m_2Dgridwetlandcellsatt, g_2Dgridwetlandcellsatt);
    // The key's third "t" is the one the file format has always had.
    visit("m_2DgridDepressionMaskCellsAttt", self.m_2DgridDepressionMaskCellsAtt,
          g_2DgridDepressionMaskCellsAtt);
    visit("m_2Dgridlakecellsattminarea", self.m_2Dgridlakecellsattminarea,
          g_2Dgridlakecellsattminarea);
    visit("m_2Dgridlakecellsattinitarea", self.m_2Dgridlakecellsattinitarea,
          g_2Dgridlakecellsattinitarea);
    visit("m_2Dgridlakecellsattmaxarea", self.m_2Dgridlakecellsattmaxarea,
          g_2Dgridlakecellsattmaxarea);
}

EDispOpts2DGrid::EDispOpts2DGrid() : m_2Dgridplotzscale(g_2Dgridplotzscale) {
    ForEachAttribute(*this,
                     [](const char *, auto &attribute, const zyl::displayattribute &programWide) {
                         dpCopyToDispAtt(programWide, attribute);
                     });
    if (const functionrec *dataset = dp2DGridShownContourDataset())
        if (dataset->contourOptions)
            m_display2Dgridcontours = dataset->contourOptions->display ? 1 : 0;
}

void EDispOpts2DGrid::Apply() const {
    ForEachAttribute(*this,
                     [](const char *, const auto &attribute, zyl::displayattribute &programWide) {
                         dpCopyFromDispAtt(attribute, programWide);
                     });
    g_2Dgridplotzscale = m_2Dgridplotzscale;
    for (functionrec *dataset : dp2DGridContourDatasetsToSet())
        dataset->contourOptions->display = m_display2Dgridcontours != 0;
}

void EDispOpts2DGrid::Write(zf_hid_t parent, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(parent, "2D Grid", &group);
    ForEachAttribute(
        *this, [&](const char *key, const EDispAtt &attribute, const zyl::displayattribute &) {
            attribute.WriteToFile(group, key, compression);
        });
    dpWriteOptionDouble(group, "m_2Dgridplotzscale", m_2Dgridplotzscale, compression);
    dpWriteOptionInt(group, "m_display2Dgridcontours", m_display2Dgridcontours, compression);
    zwCloseGroup(group);
}

void EDispOpts2DGrid::Read(zf_hid_t parent) {
    dpReadOptionsGroup(parent, "2D Grid", [this](zf_hid_t group) { ReadOpenGroup(group); });
}

void EDispOpts2DGrid::ReadOpenGroup(zf_hid_t group) {
    ForEachAttribute(*this,
                     [&](const char *key, EDispAtt &attribute, const zyl::displayattribute &) {
                         attribute.ReadFromFile(group, key);
                     });
    dpReadOptionDouble(group, "m_2Dgridplotzscale", m_2Dgridplotzscale);
    dpReadOptionInt(group, "m_display2Dgridcontours", m_display2Dgridcontours);
}
