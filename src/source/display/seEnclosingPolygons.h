#pragma once
// Which polygon of the active coverage a click meant: every visible polygon
// (after the universal one, with an id other than 0) that truly encloses the
// click, inside its outer loop and outside all of its holes. Several are
// offered to the user, smallest first.
#include "zylng/geometry/Pt.h"

#include <functional>
#include <string>
#include <vector>

struct fpolyrec;

// The enclosing polygons in coverage order. In the plan view the click is
// tested in world units; in other views against the loops' window pixels.
void seFindEnclosingPolygons(const Pt2i &a_click, std::vector<fpolyrec *> &a_candidates);
// None: a miss (0). One: toggled. Several: the user chooses. Then a redraw
// is marked and 1 returned.
int sePickPolygon(const Pt2i &a_click);

// Runs the chooser over the candidates (installed by the windows).
using seEnclosingPolygonsChooser = std::function<void(const std::vector<fpolyrec *> &)>;
seEnclosingPolygonsChooser &seEnclosingPolygonsChooserHook();
void seRunEnclosingPolygonsDialog(const std::vector<fpolyrec *> &a_candidates);

// The chooser's rules: the highlighted candidate is selected while the user
// steps through the list, and the previous one unselected.
class seEnclosingPolygonChoice {
  public:
    explicit seEnclosingPolygonChoice(std::vector<fpolyrec *> a_candidates);

    // "Polygon #<id>" for each candidate, in order.
    std::vector<std::string> EntryTexts() const;
    // Highlights the smallest candidate (the first of equal areas).
    void Start();
    void Highlight(int a_index);
    // The chosen candidate stays selected.
    void Accept(int a_index);
    // The highlighted candidate is unselected; its basin stays listed.
    void Cancel();
    int HighlightedIndex() const { return m_highlighted; }

  private:
    void SelectHighlighted();

    std::vector<fpolyrec *> m_candidates;
    int m_highlighted = 0;
};
