#pragma once

#include "shared/general/ui/DlgComboBox.h"
#include "source/display/seEnclosingPolygons.h"

#include <vector>

// The choice among the polygons that enclose a click: each candidate is
// selected while it is the current entry, the smallest one first.
class CDlgSelectEnclosingFeaturePolygons : public zyl::CDlgComboBox {
    Q_OBJECT
  public:
    CDlgSelectEnclosingFeaturePolygons(const std::vector<fpolyrec *> &candidates, QWidget *parent);

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

  private:
    void OnSelChangeCandidates();

    seEnclosingPolygonChoice m_choice;
};

// Makes the click of the polygon tools ask with this dialog when several
// polygons enclose the click.
void seInstallEnclosingPolygonsChooser();
