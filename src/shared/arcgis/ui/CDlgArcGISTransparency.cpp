#include "shared/arcgis/ui/CDlgArcGISTransparency.h"

#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/SliderCtrlJUVL.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace zyl {

CDlgArcGISTransparency::CDlgArcGISTransparency(int transparency, QWidget *parent)
    : CDialogJUVL("Layer Transparency", parent), m_transparency(std::clamp(transparency, 0, 100)) {
    setWindowTitle("Layer Transparency");
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_slider = Control(kSliderId, new CSliderCtrlJUVL);
    m_slider->setRange(0, 100);
    row->addWidget(m_slider);
    row->addWidget(Control(kValueLabelId, new QLabel));
    layout->addLayout(row);
    layout->addLayout(MakeButtonRow({mfc::IDOK, mfc::IDCANCEL}));
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) { ShowValue(value); });
}

bool CDlgArcGISTransparency::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    m_slider->setValue(m_transparency);
    ShowValue(m_transparency);
    return true;
}

void CDlgArcGISTransparency::ShowValue(int transparency) {
    static_cast<QLabel *>(GetDlgItem(kValueLabelId))->setText(QString("%1%").arg(transparency));
}

void CDlgArcGISTransparency::OnOK() {
    m_transparency = m_slider->value();
    CDialogJUVL::OnOK();
}

} // namespace zyl
