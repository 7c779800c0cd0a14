#pragma once

class FunctionList;
struct scatterrec;
struct tinrecord;
struct vertexset;

// Values moved between the vertex records and the datasets of their set.

// The elevation dataset anew from the vertices' z, one step at time 0; each
// vertex's active value becomes its z in single precision. False after an
// error message when the file cannot be made.
bool vrBuildVertexElevationFunction(vertexset &vertices, FunctionList &target, tinrecord *tin,
                                    scatterrec *scatter);
// Each vertex's z from the displayed dataset's active step.
void vrReadActiveScalarValues(vertexset &vertices);
// The active values become the active dataset's only step, at time 0; a new
// "generic function" when there is no active dataset.
void vrUpdateActiveScalarFunction(vertexset &vertices, FunctionList &target, tinrecord *tin);
// The displayed dataset's active step takes the elevations; its other steps
// stay. False, with the dataset unchanged, when a step cannot be copied.
bool vrWriteElevationsToDisplayedDataset(vertexset &vertices);
