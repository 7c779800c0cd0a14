#pragma once

#include "source/display/EDispAtt.h"
#include "zydf/ZfHid.h"

#include <vector>

class functionrec;

// A copy of the 2-D grid display options for the "2D Grid" page and for a
// project saved as a model data file (group "2D Grid"). Fields are named
// after their keys in the file.
class EDispOpts2DGrid {
  public:
    // Copies the program-wide attributes, the z-scale and the contour switch
    // of the shown grid's dataset (0 without one).
    EDispOpts2DGrid();

    // Copies the values back and sets the contour switch of the datasets
    // that `dp2DGridContourDatasetsToSet` names.
    void Apply() const;
    void Write(zf_hid_t parent, int compression) const;
    // A missing group, property or attribute subgroup leaves its value.
    void Read(zf_hid_t parent);

    EDispAttPoint m_2Dgridnodeatt;
    EDispAttPoint m_2Dgriddigitaldamsatt;
    EDispAttLine m_2Dgridcellatt;
    EDispAttLine m_2Dgridboundaryatt;
    EDispAttLine m_2Dgridembankmentedgesatt;
    EDispAttLine m_2Dgridinactivecellatt;
    EDispAttLine m_2Dgridstreamboundaryatt;
    EDispAttLine m_2Dgridflowvectorsatt;
    EDispAttFont m_2Dgridorientationindicesatt;
    EDispAttFont m_2Dgridnodalelevationsatt;
    EDispAttFont m_2Dgridscalarsatt;
    EDispAttFill m_2Dgridwetlandcellsatt;
    EDispAttFill m_2DgridDepressionMaskCellsAtt;
    EDispAttFill m_2Dgridlakecellsattminarea;
    EDispAttFill m_2Dgridlakecellsattinitarea;
    EDispAttFill m_2Dgridlakecellsattmaxarea;
    double m_2Dgridplotzscale = 1.0;
    int m_display2Dgridcontours = 0;

  private:
    // Calls `visit` with each attribute's key, the attribute and its
    // program-wide counterpart, in file order.
    template <class Self, class Visit> static void ForEachAttribute(Self &self, Visit visit);
    void ReadOpenGroup(zf_hid_t group);
};

// A loaded 2-D grid counts for contours when its explorer item is checked
// and its active dataset has contour options; grids are visited in list
// order.

// The dataset whose contour switch the page shows: the active grid's active
// dataset, else the last counting grid's; none without either.
functionrec *dp2DGridShownContourDataset();
// The datasets whose contour switch OK sets: with an active grid its active
// dataset when that has contour options, without one every counting grid's.
std::vector<functionrec *> dp2DGridContourDatasetsToSet();
// The dataset whose contour options "Options..." edits: the active dataset
// of the active grid, else of the last grid whose item is checked.
functionrec *dp2DGridOptionsDataset();
