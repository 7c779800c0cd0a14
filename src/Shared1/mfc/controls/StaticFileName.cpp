#include "Shared1/mfc/controls/StaticFileName.h"

#include "Shared1/filesystem/PathParts.h"
#include "Shared1/filesystem/ui/FileChoosers.h"
#include "Shared1/mfc/controls/BitmapResource.h"
#include "Shared1/mfc/controls/ControlCallbacks.h"
#include "Shared1/mfc/controls/ControlIds.h"
#include "Shared1/qt/TextConversion.h"
#include "zylng/misc/ZyEnsure.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <cstdlib>

namespace zyl {

namespace {

// The system border width of the classic geometry.
constexpr int kBorderWidth = 1;

// The path with as many characters of its folder part as fit replaced by
// "...", the file name kept whole.
QString PathEllipsis(const QString &path, const QFontMetrics &metrics, int width) {
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    const QString name = cut < 0 ? path : path.mid(cut);
    QString head = cut < 0 ? QString() : path.left(cut);
    while (!head.isEmpty() && metrics.horizontalAdvance(head + "..." + name) > width)
        head.chop(1);
    const QString shortened = head + "..." + name;
    return metrics.horizontalAdvance(shortened) <= width
               ? shortened
               : metrics.elidedText(shortened, Qt::ElideRight, width);
}

} // namespace

CStaticFileName::CStaticFileName(QWidget *parent) : CStaticJUVL(parent) {}

void CStaticFileName::AttachButton(int kind, bool open, const std::string &filter,
                                   const std::string &imageOrCaption, bool folderOnly,
                                   const ButtonImage *image) {
    m_open = open;
    m_filter = filter;
    m_folderOnly = folderOnly;
    delete m_button;
    m_button = nullptr;
    setContentsMargins(0, 0, 0, 0);
    const int height = this->height();
    QRect place;
    int textLeft = 0;
    if (kind == RT_BITMAP) {
        const int bitmapId = std::atoi(imageOrCaption.c_str());
        const QImage bitmap = mfc::LoadBitmapResource(bitmapId);
        if (bitmap.isNull())
            return;
        auto *button = new CBitmapButtonJUVLReflect({}, this);
        button->SetBitmaps(bitmapId, -1, -1);
        button->SetOwner(this);
        m_button = button;
        const int top = height / 2 - bitmap.height() / 2 - kBorderWidth - 3;
        place = QRect(0, top, bitmap.width() + 2 * kBorderWidth + 6,
                      bitmap.height() + 2 * kBorderWidth + 6);
        textLeft = place.right() + 1 + kBorderWidth + 3;
    } else if (kind == RT_ICON) {
        ButtonImage drawn;
        if (!image) {
            if (const auto callbacks = mfc::GetCallbacks())
                callbacks->DrawButtonBitmap(drawn.bitmap, callbacks->ButtonBitmapValue());
            image = &drawn;
        }
        auto *button = new CBitmapButtonJUVLReflectEX({}, this);
        const unsigned mask = image->maskColour;
        button->SetImage(image->bitmap,
                         QColor(mask & 0xFF, (mask >> 8) & 0xFF, (mask >> 16) & 0xFF));
        button->SetOwner(this);
        m_button = button;
        const QSize size = image->bitmap.size();
        const int top = height / 2 - size.height() / 2 - kBorderWidth - 3;
        place = QRect(0, top, size.width() + 2 * kBorderWidth + 6,
                      size.height() + 2 * kBorderWidth + 6);
        textLeft = place.right() + 1 + kBorderWidth + 5;
    } else {
        const QString caption = qt::ToQString(imageOrCaption);
        auto *button = new CButtonJUVLReflect(caption, this);
        button->SetOwner(this);
        m_button = button;
        // As tall as the dialog's OK button, else its Cancel button.
        int buttonHeight = height + 2 * kBorderWidth;
        for (int id : {1, 2})
            if (auto *reference =
                    qobject_cast<QAbstractButton *>(mfc::GetDlgItem(parentWidget(), id))) {
                buttonHeight = reference->height();
                break;
            }
        const int width = fontMetrics().horizontalAdvance(caption) + 4 * kBorderWidth;
        place = QRect(0, height / 2 - buttonHeight / 2, width, buttonHeight);
        textLeft = width + kBorderWidth;
    }
    int id = kFirstButtonId;
    while (parentWidget() && mfc::GetDlgItem(parentWidget(), id))
        ++id;
    mfc::SetDlgCtrlID(m_button, id);
    m_button->setGeometry(place);
    m_button->setFocusPolicy(Qt::TabFocus);
    m_button->show();
    setContentsMargins(textLeft, 0, 0, 0);
    setText("(none selected)");
    SetFileName(GetFullText());
}

void CStaticFileName::SetFileName(const std::string &text) {
    KeepFullText(text);
    if (!text.empty())
        FormatFilename();
}

void CStaticFileName::FormatFilename() {
    ZY_ENSURE_TRUE_VOID(!GetFullText().empty());
    setText(PathEllipsis(qt::ToQString(GetFullText()), fontMetrics(), contentsRect().width()));
}

void CStaticFileName::OnButtonReflect(int, QWidget *) {
    auto *sink = dynamic_cast<mfc::FileNameControlSink *>(parentWidget());
    const int id = mfc::GetDlgCtrlID(this);
    if (sink && sink->OnChooseFileName(id))
        return;
    const std::string path = GetFullText();
    std::string folder = zyl_filesystem::PathFromFilename(path, zyl_filesystem::PATH_SEP_KEEP);
    std::string name = zyl_filesystem::FilenameFromPath(path);
    int filterIndex = 0;
    bool chosen = false;
    if (m_folderOnly) {
        chosen = zyl_filesystem::BrowseForFolderStd("Select directory", folder, true);
        name.clear();
    } else {
        zyl_filesystem::FileDialogRequest request;
        request.open = m_open;
        request.title = m_open ? "Open" : "Save";
        request.folder = &folder;
        request.name = &name;
        request.filter = m_filter;
        request.filterIndex = &filterIndex;
        request.overwritePrompt = !m_open && m_overwritePrompt;
        chosen = zyl_filesystem::ShowFileDialog(request) == 1;
    }
    if (!chosen)
        return;
    SetFileName(folder + name);
    if (sink)
        sink->OnFileNameChanged(id);
}

void CStaticFileName::resizeEvent(QResizeEvent *event) {
    CStaticJUVL::resizeEvent(event);
    if (!GetFullText().empty())
        FormatFilename();
}

void CStaticFileName::mouseMoveEvent(QMouseEvent *event) {
    mfc::NotifyControlHover(this);
    CStaticJUVL::mouseMoveEvent(event);
}

} // namespace zyl
