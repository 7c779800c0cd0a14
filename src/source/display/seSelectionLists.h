#pragma once

struct trianglerec;
struct vertexrec;

// The graphics selection's lists of TIN vertices and triangles, in the order
// they were selected. Only the lists so far: no highlighting.

// Adds the vertex when it is not selected, else removes it.
void seToggleSelectedNode(vertexrec *vertex);
bool seIsNodeSelected(const vertexrec *vertex);
int seCountSelectedNodes();
// The selected vertex at the position, from 0.
vertexrec *seSelectedNode(int position);
void seSelectTriangle(trianglerec *triangle);
int seCountSelectedTriangles();
trianglerec *seSelectedTriangle(int position);
void seClearAllSelections();

// The triangle an edit drew attention to (an overlapping one that blocked a
// new triangle), until the selections are cleared; none when there is none.
void seSetHighlightedTriangle(trianglerec *triangle);
trianglerec *seHighlightedTriangle();
