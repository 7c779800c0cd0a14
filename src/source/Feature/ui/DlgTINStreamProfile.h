#pragma once
// "Edit TIN Stream Elevations": the elevations of the stream nodes on the
// stream between two selected TIN vertices (downstream first), written back
// into the active TIN on OK.
#include "source/Feature/ui/DlgEditElevProfile.h"

#include <vector>

struct vertexrec;

namespace zyl {

class CDlgTINStreamProfile : public CDlgEditElevProfile {
    Q_OBJECT
  public:
    CDlgTINStreamProfile();

    // The stream nodes' vertices, one per profile point, in profile order.
    const std::vector<vertexrec *> &GetStreamNodes() const { return m_streamNodes; }

  protected:
    void OnOK() override;
    void BuildProfile() override;

  private:
    void AddStreamNode(vertexrec *a_vertex);

    std::vector<vertexrec *> m_streamNodes;
};

} // namespace zyl

// Runs the dialog; true when it ended with OK.
bool feRunTINStreamProfile();
