#include "Shared1/mfc/pptooltip/BalloonMessenger.h"

#include "Shared1/mfc/pptooltip/PPToolTip.h"

#include <QApplication>
#include <QStyle>

namespace zyl {

BalloonMessenger::~BalloonMessenger() = default;

std::unique_ptr<BalloonMessenger> MakeBalloonMessenger(QWidget *dialog) {
    auto messenger = std::make_unique<BalloonMessenger>();
    messenger->dialog = dialog;
    return messenger;
}

void DeleteBalloonMessenger(std::unique_ptr<BalloonMessenger> &holder) { holder.reset(); }

void EnsureBalloonTip(BalloonMessenger &messenger) {
    if (messenger.tip)
        return;
    messenger.tip = std::make_unique<CPPToolTip>();
    messenger.tip->CreateTipWindow(messenger.dialog, true);
    messenger.tip->SetBackgroundEffect(8, 5);
    messenger.tip->SetBackgroundColors(PPRgb(230, 245, 255), PPRgb(210, 235, 255),
                                       PPRgb(160, 180, 253));
    messenger.tip->SetBorderColor(PPRgb(0, 0, 0), 1, 1);
    messenger.tip->SetTipTransparency(10);
}

std::string BalloonMessageHtml(const std::string &title, const std::string &text) {
    std::string html;
    if (!title.empty())
        html = "<b><big>" + title + "</big></b><br><br>";
    return html + "<body>" + text + "</body>";
}

void ShowBalloonMessage(BalloonMessenger &messenger, const QPoint &screenPoint,
                        const std::string &title, const std::string &text, int iconKind) {
    EnsureBalloonTip(messenger);
    QIcon icon;
    switch (iconKind) {
    case 0:
        icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
        break;
    case 1:
        icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
        break;
    case 2:
        icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        break;
    case 3:
        icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        break;
    default:
        icon = QApplication::windowIcon();
        break;
    }
    messenger.tip->ShowIconTipAtPoint(screenPoint, BalloonMessageHtml(title, text), icon);
}

void ShowBalloonMessageVia(std::unique_ptr<BalloonMessenger> *holder, const QPoint &screenPoint,
                           const std::string &title, const std::string &text, int iconKind) {
    if (holder && *holder)
        ShowBalloonMessage(**holder, screenPoint, title, text, iconKind);
}

} // namespace zyl
