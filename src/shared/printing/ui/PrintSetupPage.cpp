#include "shared/printing/ui/PrintSetupPage.h"

#include "Shared1/mfc/controls/GraphicsWindow.h"
#include "Shared1/num_util/NumberToString.h"
#include "Shared1/opengl/Device.h"
#include "shared/graphics/ui/CanvasControl.h"
#include "shared/printing/ui/PrintPreview.h"
#include "shared/printing/ui/PrintSettings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>

namespace zyl::zyl_printing {

CPrintSetupPage::CPrintSetupPage(int templateId, const char *caption, zyl::opengl::GlBits *picture)
    : CPropertyPageJUVL(templateId), m_picture(picture) {
    SetTabTitle(caption);
}

bool CPrintSetupPage::OnInitDialog() {
    CPropertyPageJUVL::OnInitDialog();
    zyl::CGraphicsWindow *window = zyl::CGraphicsWindow::GetCurrent();
    m_pictureAvailable = window && window->GetDevice().HasContext();
    if (m_preview)
        m_preview->SetEdgeStyle(-1);
    return true;
}

void CPrintSetupPage::OnCanvasDraw(int controlId, int width, int height) {
    if (controlId == 61)
        DrawPrintPreview(width, height, m_pictureAvailable ? m_picture : nullptr);
}

QGroupBox *CPrintSetupPage::MakePreviewGroup() {
    auto *group = new QGroupBox("Preview", this);
    auto *grid = new QGridLayout(group);
    m_preview = Control(61, new zyl::opengl::CanvasControl(group));
    m_preview->setMinimumSize(200, 160);
    grid->addWidget(m_preview, 0, 0, 1, 2);
    grid->addWidget(new QLabel("Picture Size:", group), 1, 0, 1, 2);
    grid->addWidget(new QLabel("Width:", group), 2, 0);
    grid->addWidget(Control(72, new QLabel("8.0234234234 inches", group)), 2, 1);
    grid->addWidget(new QLabel("Height:", group), 3, 0);
    grid->addWidget(Control(1051, new QLabel("11.53445345345 inches", group)), 3, 1);
    return group;
}

std::string CPrintSetupPage::LengthText(double length) {
    return zyl::NumberToStdString(length, 3, 0, 0) + (GetPrintSettings().units == 1 ? " cm" : "\"");
}

void CPrintSetupPage::UpdatePictureSizeLabels() {
    const PrintSettings &settings = GetPrintSettings();
    if (auto *label = qobject_cast<QLabel *>(GetDlgItem(72)))
        label->setText(QString::fromStdString(LengthText(settings.pictureWidth * settings.xScale)));
    if (auto *label = qobject_cast<QLabel *>(GetDlgItem(1051)))
        label->setText(
            QString::fromStdString(LengthText(settings.pictureHeight * settings.yScale)));
}

void CPrintSetupPage::RedrawPreview() {
    if (m_preview)
        m_preview->update();
}

bool CPrintSetupPage::ReadPrinterOffsets(double &offsetX, double &offsetY) {
    const std::unique_ptr<QPrinter> printer = GetPrinterDC(false);
    if (!printer)
        return false;
    const PrinterPaper paper = ReadPrinterPaper(*printer);
    offsetX = PrintLengthInUnit(paper.offsetX);
    offsetY = PrintLengthInUnit(paper.offsetY);
    return true;
}

} // namespace zyl::zyl_printing
