#pragma once

#include <list>
#include <vector>

struct fpointrec;
struct trianglelist;
namespace zyl {
class coveragerec;
}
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
void seClearSelectedTriangles();
// The current vertex strings, each an ordered string of TIN vertices, as the
// breakline tool and the TIN-from-features command build them.
std::vector<std::list<vertexrec *>> &seVertexStrings();
void seClearAllSelections();

// The selected feature points of the coverage (null: the active one): mode 0
// free points and nodes, 1 vertices, any other mode all three. The count
// goes out; the last point counted is returned.
fpointrec *seCountSelectedPoints(int &count, int mode, zyl::coveragerec *coverage = nullptr);

// The triangle an edit drew attention to (an overlapping one that blocked a
// new triangle), until the selections are cleared; none when there is none.
void seSetHighlightedTriangle(trianglerec *triangle);
trianglerec *seHighlightedTriangle();

// The selection type (12 while duplicate vertices are shown selected).
void seSetSelectionType(int type);
int seGetSelectionType();
// The selection tool of the graphics window, by its command id.
inline constexpr int kSeSelectTrianglesTool = 40293;
void seSetSelectionTool(int tool);
int seGetSelectionTool();

// Selects the long thin triangles along the boundary, with the Select
// Triangles tool: a triangle whose boundary edge (the first when it has
// several) is at least `ratio` times as long as its other two together, and
// then, as if that triangle were gone, its neighbours across those two
// edges by the same test. Triangle marks end set on the selected ones.
void seSelectLongThinTriangles(trianglelist &triangles, double ratio);
