#include "source/display/ui/CDlgTransparencyOptionsYVD.h"

#include "Shared1/qt/TextConversion.h"

#include <utility>

CDlgTransparencyOptionsYVD::CDlgTransparencyOptionsYVD(int transparency, std::string title,
                                                       QWidget *parent)
    : CDlgArcGISTransparency(transparency, parent), m_title(std::move(title)) {}

bool CDlgTransparencyOptionsYVD::OnInitDialog() {
    CDlgArcGISTransparency::OnInitDialog();
    setWindowTitle(zyl::qt::ToQString(m_title));
    return true;
}
