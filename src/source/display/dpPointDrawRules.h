#pragma once
// Which feature points get the special symbols of the point drawing.
struct fpointrec;
namespace zyl {
struct displayattribute;
}

// A node with an attribute record whose type is Link Break, or at which
// more than two stream arcs meet.
bool dpIsLinkBreakNode(const fpointrec *node);
// In a GSSHA Storm Drain coverage: a node or point whose inlet type
// (attribute column 4) is 1 to 9, or an interior vertex to which its arc's
// storm-drain data give such a code.
bool dpIsStormDrainInlet(const fpointrec *point);
// In a GSSHA coverage while a 2-D grid is active: the grid elevation
// symbol's attribute when it is shown, else the groundwater symbol's when
// it is shown and the GSSHA job has a groundwater elevation dataset, and
// only when that dataset's value at the grid cell under the point lies
// below the point's z; none otherwise.
zyl::displayattribute *dpGsshaElevationSymbol(const fpointrec *point);
