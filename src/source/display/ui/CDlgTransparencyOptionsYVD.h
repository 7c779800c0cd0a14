#pragma once

#include "shared/arcgis/ui/CDlgArcGISTransparency.h"

#include <string>

// The layer transparency dialog under the caller's own title.
class CDlgTransparencyOptionsYVD : public zyl::CDlgArcGISTransparency {
    Q_OBJECT
  public:
    CDlgTransparencyOptionsYVD(int transparency, std::string title, QWidget *parent = nullptr);

  protected:
    bool OnInitDialog() override;

  private:
    std::string m_title;
};
