#include "source/Feature/ui/DlgTINStreamProfile.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/MessageRoutines.h"
#include "shared/datasets/DatasetOperations.h"
#include "shared/general/gen_messages.h"
#include "source/Hydrology/StreamNode.h"
#include "source/display/dpDisplayFlags.h"
#include "source/display/seSelectionLists.h"
#include "source/terrain/tin/DisplayUnits.h"
#include "source/terrain/tin/tinrecord.h"
#include "source/terrain/tin/vrVertexDatasets.h"
#include "zylng/geometry/geoms.h"

#include <algorithm>

namespace zyl {

namespace {

// The first of the node's upstream links that leads to the target; none
// when no link does.
Node *tinStreamLinkTowards(const Node &a_node, const Node *a_target) {
    const auto found =
        std::find_if(a_node.upstream.begin(), a_node.upstream.end(),
                     [a_target](const Node *up) { return up->IsUpstream(a_target); });
    return found == a_node.upstream.end() ? nullptr : *found;
}

} // namespace

CDlgTINStreamProfile::CDlgTINStreamProfile() : CDlgEditElevProfile(false) {}

void CDlgTINStreamProfile::BuildProfile() {
    setWindowTitle("Edit TIN Stream Elevations");
    const auto refuse = [this](const char *a_message) {
        mfc::ShowMessage(0, a_message);
        EndDialog(mfc::IDCANCEL);
    };
    const int selected = seCountSelectedNodes();
    if (selected < 2)
        return refuse("Must select two vertices before displaying profile");
    if (selected > 2)
        return refuse("You may not select more than two vertices");
    const Node *downstream = tnStreamNodeOf(seSelectedNode(0));
    const Node *upstream = tnStreamNodeOf(seSelectedNode(1));
    if (!downstream || !upstream)
        return refuse("Selected vertices must be stream nodes");
    const Node *link = tinStreamLinkTowards(*downstream, upstream);
    if (!link)
        return refuse("Second vertex must be upstream of first");
    m_profile.clear();
    m_streamNodes.clear();
    AddStreamNode(downstream->vertex);
    while (link != upstream) {
        AddStreamNode(link->vertex);
        link = link->upstream.size() == 1 ? link->upstream.front()
                                          : tinStreamLinkTowards(*link, upstream);
    }
    AddStreamNode(upstream->vertex);
    // Distances run from the upstream end; the points stay downstream first.
    const double length = m_profile.back().x;
    for (Pt3d &point : m_profile)
        point.x = length - point.x;
}

void CDlgTINStreamProfile::AddStreamNode(vertexrec *a_vertex) {
    const double distance =
        m_streamNodes.empty()
            ? 0.0
            : m_profile.back().x + gmXyDistance(m_streamNodes.back()->x, m_streamNodes.back()->y,
                                                a_vertex->x, a_vertex->y);
    m_profile.push_back(epMakeProfilePoint(distance, a_vertex->z));
    m_streamNodes.push_back(a_vertex);
}

void CDlgTINStreamProfile::OnOK() {
    tinrecord *tin = tnGetActiveTin();
    if (!tin) {
        gnBeep();
        CDialogJUVL::OnOK();
        return;
    }
    vertexset &vertices = tin->vertices;
    if (vertices.scalarDatasets.GetCount() + vertices.vectorDatasets.GetCount() > 1) {
        bool proceed = true;
        mfc::AskOkCancel(1, "Changing stream node elevations will delete all data sets.", proceed);
        if (!proceed) {
            CDialogJUVL::OnOK();
            return;
        }
    }
    fnDeleteAllFunctions(&vertices.scalarDatasets);
    fnDeleteAllFunctions(&vertices.vectorDatasets);
    for (std::size_t i = 0; i < m_streamNodes.size(); ++i)
        m_streamNodes[i]->z = m_profile[i].z;
    tnFreeTinContours(tin);
    vrBuildVertexElevationFunction(vertices, vertices.scalarDatasets, tin, nullptr);
    vertices.modified = 0;
    vertices.datasetsBound = 1;
    fnActiveFunctionChanged(0, 0, tin, nullptr);
    dpSetDisplayFlag(97, true);
    SetProjectModifiedFlag(1, true);
    CDialogJUVL::OnOK();
}

} // namespace zyl

bool feRunTINStreamProfile() {
    zyl::CDlgTINStreamProfile dialog;
    return dialog.DoModal() == zyl::mfc::IDOK;
}
