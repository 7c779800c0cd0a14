#pragma once

#include <QPoint>

#include <memory>
#include <string>

class QWidget;

namespace zyl {

class CPPToolTip;

// A dialog's balloon messages: the tip is made on first use.
struct BalloonMessenger {
    std::unique_ptr<CPPToolTip> tip;
    QWidget *dialog = nullptr;
    ~BalloonMessenger();
};

std::unique_ptr<BalloonMessenger> MakeBalloonMessenger(QWidget *dialog);
void DeleteBalloonMessenger(std::unique_ptr<BalloonMessenger> &holder);
// Makes and configures the tip when the messenger has none.
void EnsureBalloonTip(BalloonMessenger &messenger);

// The tip text of a balloon: the bold, larger title and an empty line when
// there is a title, then the text.
std::string BalloonMessageHtml(const std::string &title, const std::string &text);
// Icon kinds: 0 error, 1 question, 2 warning, 3 information, any other the
// application's icon.
void ShowBalloonMessage(BalloonMessenger &messenger, const QPoint &screenPoint,
                        const std::string &title, const std::string &text, int iconKind);
void ShowBalloonMessageVia(std::unique_ptr<BalloonMessenger> *holder, const QPoint &screenPoint,
                           const std::string &title, const std::string &text, int iconKind);

} // namespace zyl
