#include "Shared1/qt/QDialogZYL.h"

#include "Shared1/filesystem/ProgramAbbreviation.h"
#include "Shared1/mfc/controls/DialogPositionCentre.h"
#include "Shared1/mfc/controls/KeepOnScreen.h"
#include "Shared1/qt/AppMainWindow.h"
#include "Shared1/settings/Profile.h"
#include "zylng/misc/ZyEnsure.h"

#include <QIcon>

namespace zyl {

class QDialogZYL::Impl {
  public:
    explicit Impl(QDialog *dialog) : m_dialog(dialog) {}

    void Store() const {
        QWidget *main = qt::GetMainWindow();
        if (!main)
            return;
        const std::string n = m_dialog->objectName().toStdString();
        const QRect frame = m_dialog->frameGeometry();
        const QPoint centre = mfc::DialogPositionCentre(main->frameGeometry());
        settings::WriteProfileInt(mfc::kDialogPositionSection, "xPos" + n,
                                  frame.left() - centre.x());
        settings::WriteProfileInt(mfc::kDialogPositionSection, "yPos" + n,
                                  frame.top() - centre.y());
        settings::WriteProfileInt(mfc::kDialogPositionSection, "xSize" + n, frame.width());
        settings::WriteProfileInt(mfc::kDialogPositionSection, "ySize" + n, frame.height());
    }

    void Restore() const {
        QWidget *main = qt::GetMainWindow();
        if (!main)
            return;
        const std::string n = m_dialog->objectName().toStdString();
        const int dx = settings::GetProfileInt(mfc::kDialogPositionSection, "xPos" + n, 0);
        const int dy = settings::GetProfileInt(mfc::kDialogPositionSection, "yPos" + n, 0);
        if (dx == 0 && dy == 0)
            return;
        const QPoint centre = mfc::DialogPositionCentre(main->frameGeometry());
        const QRect frame = m_dialog->frameGeometry();
        QRect wanted(
            centre.x() + dx, centre.y() + dy,
            settings::GetProfileInt(mfc::kDialogPositionSection, "xSize" + n, frame.width()),
            settings::GetProfileInt(mfc::kDialogPositionSection, "ySize" + n, frame.height()));
        wanted = mfc::KeepRectOnScreen(wanted);
        const QRect inside = m_dialog->geometry();
        m_dialog->setGeometry(wanted.left() + (inside.left() - frame.left()),
                              wanted.top() + (inside.top() - frame.top()),
                              wanted.width() - frame.width() + inside.width(),
                              wanted.height() - frame.height() + inside.height());
    }

  private:
    QDialog *m_dialog;
};

std::function<void(const std::string &)> &QtHelpHandler() {
    static std::function<void(const std::string &)> handler;
    return handler;
}

QDialogZYL::QDialogZYL(QWidget *parent) : QDialog(parent), m_impl(std::make_shared<Impl>(this)) {
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(":/icons/" +
                        QString::fromStdString(zyl_filesystem::GetProgramAbbreviation()).toLower() +
                        ".ico"));
}

QDialogZYL::~QDialogZYL() { m_impl->Store(); }

void QDialogZYL::showEvent(QShowEvent *event) {
    m_impl->Restore();
    QDialog::showEvent(event);
}

void QDialogZYL::OnHelp() {
    if (auto &handler = QtHelpHandler())
        handler(m_helpTopic.empty() ? iGetDialogClassName(this) : m_helpTopic);
}

std::string iGetDialogClassName(const QDialog *a_dlg) {
    ZY_ENSURE_TRUE(a_dlg, "");
    const std::string name = a_dlg->metaObject()->className();
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace zyl
