#include "shared/image/ui/DlgGetOnlineImages.h"

#include "Shared1/latlon/LaCoordinateSystem.h"
#include "Shared1/latlon/LaLatlon.h"
#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"
#include "Shared1/mfc/controls/ModalDialog.h"
#include "shared/image/EImage.h"
#include "shared/image/OnlineImages.h"
#include "shared/image/OnlineSources.h"
#include "source/display/dpFrameAll.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QProxyStyle>
#include <QVBoxLayout>

#include <strings.h>

#include <algorithm>

namespace zyl::Image2 {

namespace {

constexpr int kOnlineThumbnailSize = 160;
constexpr int kOnlineThumbnailsBitmapId = 43003;

// Items are activated by one click, as links are.
class OneClickActivationStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_ItemView_ActivateItemOnSingleClick)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The sources the dialog knows, in thumbnail order; each is offered only
// when it has a definition.
const std::vector<std::string> &KnownOnlineSources() {
    static const std::vector<std::string> sources = {
        "World Imagery",
        "World Street Map",
        "World Topo Map",
        "MapQuest OpenStreetMap Worldwide Street Maps",
        "NAIP Color Imagery for US (1m Resolution)",
        "DOQ - USGS Digital Ortho-Quadrangle (Grayscale aerial imagery) [terraserver-usa.com]",
        "Landsat7 Global Imagery Mosaic (Natural Color, Pan-Sharpened)",
        "Landsat7 Global Imagery Mosaic (Pseudo-Color, Pan-Sharpened)",
        "USA Topo Maps",
        "OpenStreetMap.org Global Street Maps",
        "United States Elevation Data (NED) (10m Resolution)",
    };
    return sources;
}

// The user's pick among all defined sources; false when cancelled.
bool ChooseAnyOnlineSource(QWidget *parent, std::string &name) {
    const std::vector<std::string> available = GetAvailableOnlineSourceList();
    if (available.empty())
        return false;
    QStringList names;
    for (const std::string &source : available)
        names << QString::fromStdString(source);
    QInputDialog chooser(parent);
    chooser.setWindowTitle("Online Maps");
    chooser.setLabelText("Online map source:");
    chooser.setComboBoxItems(names);
    chooser.setComboBoxEditable(false);
    if (mfc::RunModalDialog(chooser) != QDialog::Accepted)
        return false;
    name = chooser.textValue().toStdString();
    return !name.empty();
}

} // namespace

CDlgGetOnlineImages::CDlgGetOnlineImages(bool keepProjection, QWidget *parent)
    : CDialogJUVL("IDD_GETONLINEIMAGES", parent), m_list(Control(kSourceListId, new QListWidget)),
      m_keepProjection(keepProjection) {
    setWindowTitle("Get Online Maps");
    SetResizable(true);
    m_list->setViewMode(QListView::IconMode);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setIconSize(QSize(kOnlineThumbnailSize, kOnlineThumbnailSize));
    auto *oneClick = new OneClickActivationStyle;
    oneClick->setParent(m_list);
    m_list->setStyle(oneClick);
    m_list->setMouseTracking(true);
    connect(m_list, &QListWidget::itemEntered, this,
            [this](QListWidgetItem *item) { HotTrack(item); });
    connect(m_list, &QListWidget::viewportEntered, this, [this] { HotTrack(nullptr); });
    m_list->viewport()->installEventFilter(this);
    auto *note = Control(kNoteId, new QLabel("IMPORTANT NOTE: These data sources are on external "
                                             "servers that we have no control over. The data may "
                                             "draw/export very slowly or become unavailable at "
                                             "any time. We have no control over this."));
    note->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(AddButton(mfc::ID_HELP_BUTTON, "Help"));
    CButtonJUVL *advanced = AddButton(kAdvancedId, "Advanced...");
    connect(advanced, &QPushButton::clicked, this, [this] { OnAdvanced(); });
    buttons->addWidget(advanced);
    buttons->addStretch();
    buttons->addWidget(AddButton(mfc::IDOK, "OK"));
    buttons->addWidget(AddButton(mfc::IDCANCEL, "Cancel"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(note);
    layout->addLayout(buttons);
}

bool CDlgGetOnlineImages::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    m_sources = KnownOnlineSources();
    LoadThumbnails(kOnlineThumbnailsBitmapId);
    HotTrack(nullptr);
    m_list->clear();
    const std::vector<std::string> available = GetAvailableOnlineSourceList();
    for (std::size_t index = 0; index < m_sources.size(); ++index) {
        const std::string &source = m_sources[index];
        const bool offered = std::any_of(available.begin(), available.end(), [&](const auto &a) {
            return strcasecmp(a.c_str(), source.c_str()) == 0;
        });
        if (!offered)
            continue;
        auto *item = new QListWidgetItem(QString::fromStdString(source), m_list);
        if (index < m_thumbnails.size())
            item->setIcon(m_thumbnails[index]);
    }
    return true;
}

void CDlgGetOnlineImages::LoadThumbnails(int bitmapId) {
    m_thumbnails.clear();
    const QImage strip = mfc::LoadBitmapResource(bitmapId).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = qRgb(255, 0, 255);
    for (int left = 0; left + kOnlineThumbnailSize <= strip.width(); left += kOnlineThumbnailSize) {
        QImage thumbnail = strip.copy(left, 0, kOnlineThumbnailSize, kOnlineThumbnailSize);
        for (int y = 0; y < thumbnail.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(thumbnail.scanLine(y));
            for (int x = 0; x < thumbnail.width(); ++x)
                if (line[x] == transparent)
                    line[x] = qRgba(0, 0, 0, 0);
        }
        m_thumbnails.emplace_back(QPixmap::fromImage(thumbnail));
    }
}

bool CDlgGetOnlineImages::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_list->viewport() && event->type() == QEvent::Leave)
        HotTrack(nullptr);
    return CDialogJUVL::eventFilter(watched, event);
}

void CDlgGetOnlineImages::HotTrack(QListWidgetItem *item) {
    if (item == m_hotItem)
        return;
    for (QListWidgetItem *changed : {m_hotItem, item}) {
        if (!changed)
            continue;
        QFont font = changed->font();
        font.setUnderline(changed == item);
        changed->setFont(font);
    }
    m_hotItem = item;
    if (item)
        m_list->viewport()->setCursor(Qt::PointingHandCursor);
    else
        m_list->viewport()->unsetCursor();
}

void CDlgGetOnlineImages::OnOK() {
    CDialogJUVL::OnOK();
    std::vector<std::string> chosen;
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->isSelected())
            chosen.push_back(m_list->item(row)->text().toStdString());
    if (chosen.empty())
        return;
    const int displayedBefore = CountDisplayedImages();
    for (const std::string &name : chosen)
        LoadSource(name);
    FrameWhenFirst(displayedBefore);
}

void CDlgGetOnlineImages::OnAdvanced() {
    const int displayedBefore = CountDisplayedImages();
    std::string name;
    if (!ChooseAnyOnlineSource(this, name) || !LoadSource(name))
        return;
    FrameWhenFirst(displayedBefore);
    EndDialog(QDialog::Accepted);
}

bool CDlgGetOnlineImages::LoadSource(const std::string &name) {
    OnlineImageRequest request(
        name, std::make_shared<LaCoordinateSystem>(LaLatlon::CurrentCoordSys()), m_keepProjection);
    return LoadOnlineImage(request);
}

void CDlgGetOnlineImages::FrameWhenFirst(int displayedBefore) {
    if (!m_keepProjection && displayedBefore == 0)
        dpFrameAll();
}

bool ShowGetOnlineImagesDialog(bool keepProjection) {
    CDlgGetOnlineImages dialog(keepProjection);
    return dialog.DoModal() == mfc::IDOK;
}

} // namespace zyl::Image2
