#pragma once
// Turns the polygon surface of a 2-D mesh into triangles about centre and
// midside points, moves per-cell elevations (and cell data) onto the points
// with level- and activity-aware weights, and records where each output
// point came from. In save mode it keeps the input mesh and stores the
// computed elevations in the output's field data for a later run.

#include <vtkPolyDataAlgorithm.h>

namespace zyl {

class TriangleFilter : public vtkPolyDataAlgorithm {
  public:
    static TriangleFilter *New();
    vtkTypeMacro(TriangleFilter, vtkPolyDataAlgorithm);
    void PrintSelf(ostream &a_os, vtkIndent a_indent) override;

    vtkBooleanMacro(PassVerts, int);
    vtkSetMacro(PassVerts, int);
    vtkGetMacro(PassVerts, int);
    vtkBooleanMacro(PassLines, int);
    vtkSetMacro(PassLines, int);
    vtkGetMacro(PassLines, int);
    vtkBooleanMacro(Midsides, int);
    vtkSetMacro(Midsides, int);
    vtkGetMacro(Midsides, int);
    vtkBooleanMacro(CenterPoints, int);
    vtkSetMacro(CenterPoints, int);
    vtkGetMacro(CenterPoints, int);
    vtkBooleanMacro(CellDataToPointData, int);
    vtkSetMacro(CellDataToPointData, int);
    vtkGetMacro(CellDataToPointData, int);
    vtkBooleanMacro(BuildPointSource, int);
    vtkSetMacro(BuildPointSource, int);
    vtkGetMacro(BuildPointSource, int);
    vtkBooleanMacro(SaveElevations, int);
    vtkSetMacro(SaveElevations, int);
    vtkGetMacro(SaveElevations, int);
    vtkBooleanMacro(SaveDepths, int);
    vtkSetMacro(SaveDepths, int);
    vtkGetMacro(SaveDepths, int);
    vtkSetMacro(NoDataValue, double);
    vtkGetMacro(NoDataValue, double);

  protected:
    TriangleFilter() = default;
    ~TriangleFilter() override = default;
    int RequestData(vtkInformation *a_request, vtkInformationVector **a_inputVector,
                    vtkInformationVector *a_outputVector) override;

  private:
    TriangleFilter(const TriangleFilter &) = delete;
    void operator=(const TriangleFilter &) = delete;

    int PassVerts = 1;
    int PassLines = 1;
    int Midsides = 1;
    int CenterPoints = 1;
    int CellDataToPointData = 1;
    int BuildPointSource = 0;
    int SaveElevations = 0;
    int SaveDepths = 0;
    double NoDataValue = -999.0;
};

} // namespace zyl
