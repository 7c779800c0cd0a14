#pragma once
// Which feature points get the special symbols of the point drawing.
struct fpointrec;

// A node with an attribute record whose type is Link Break, or at which
// more than two stream arcs meet.
bool dpIsLinkBreakNode(const fpointrec *node);
// In a GSSHA Storm Drain coverage: a node or point whose inlet type
// (attribute column 4) is 1 to 9, or an interior vertex to which its arc's
// storm-drain data give such a code.
bool dpIsStormDrainInlet(const fpointrec *point);
