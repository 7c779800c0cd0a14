#pragma once

struct TreeItem;
struct TreeNode;
struct vwPickBox;

// Searches of the hydrologic tree for what lies under the mouse, depth first
// from a node. The root placeholder's own object never takes part.

// The nearest located thing in the box over the subtree: the first found,
// or one strictly nearer in the view plane than the best so far. a_found and
// a_bestDistance2 (squared) carry across calls, so one search can span
// several subtrees. Node objects count when their node or the node of their
// right-hand link is visible; the item and member searches skip hidden nodes
// with everything below them.
void tiPickNearestNode(const TreeNode *a_node, const vwPickBox &a_box, TreeItem *&a_result,
                       bool &a_found, double &a_bestDistance2);
void tiPickNearestChild(const TreeNode *a_node, const vwPickBox &a_box, TreeItem *&a_result,
                        bool &a_found, double &a_bestDistance2);
void tiPickNearestMember(const TreeNode *a_node, const vwPickBox &a_box, TreeItem *&a_result,
                         bool &a_found, double &a_bestDistance2);

// The first thing of the visible nodes (each node's own before its
// children's) whose shown plot box holds the window pixel, bounds included.
// The alternative box of a node object hangs from its second anchor, or
// from its location moved left by the box height.
void tiPickPlotBox(const TreeNode *a_node, int a_pixelX, int a_pixelY, TreeItem *&a_result,
                   bool &a_found);
void tiPickPlotBoxAlt(const TreeNode *a_node, int a_pixelX, int a_pixelY, TreeItem *&a_result,
                      bool &a_found);
void tiPickChildPlotBox(const TreeNode *a_node, int a_pixelX, int a_pixelY, TreeItem *&a_result,
                        bool &a_found);
void tiPickMemberPlotBox(const TreeNode *a_node, int a_pixelX, int a_pixelY, TreeItem *&a_result,
                         bool &a_found);
