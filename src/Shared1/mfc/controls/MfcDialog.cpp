#include "Shared1/mfc/controls/MfcDialog.h"

#include "Shared1/mfc/controls/DialogPositionCentre.h"
#include "Shared1/mfc/controls/KeepOnScreen.h"
#include "Shared1/settings/Profile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdint>

namespace zyl {

MfcDialog::MfcDialog(QWidget *dialog, std::string name, int id)
    : m_dialog(dialog), m_name(std::move(name)), m_id(id) {}

int MfcDialog::NameNumber(const std::string &name) {
    std::uint64_t seed = 0;
    for (char c : name) {
        const auto widened =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<signed char>(c)));
        seed ^= widened + 0x9E3779B9u + (seed << 6) + (seed >> 2);
    }
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed));
    const std::uint32_t magnitude =
        low < 0 ? 0u - static_cast<std::uint32_t>(low) : static_cast<std::uint32_t>(low);
    return static_cast<std::int32_t>(magnitude + 9999u);
}

void MfcDialog::MakeKeys(std::string &x, std::string &y, std::string &width,
                         std::string &height) const {
    const std::string suffix = m_id >= 1 ? std::to_string(m_id) : m_name;
    x = "xPos" + suffix;
    y = "yPos" + suffix;
    width = "xSize" + suffix;
    height = "ySize" + suffix;
}

bool MfcDialog::Remembers() const { return m_mode != 0 && (m_id >= 1 || !m_name.empty()); }

QRect MfcDialog::ParentRect() const {
    if (QWidget *parent = m_dialog->parentWidget())
        return parent->window()->frameGeometry();
    // A dialog without a parent is placed against the desktop's work area.
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void MfcDialog::SavePosition() {
    if (!Remembers())
        return;
    const QRect frame = m_dialog->frameGeometry();
    const QPoint centre = mfc::DialogPositionCentre(ParentRect());
    std::string x, y, width, height;
    MakeKeys(x, y, width, height);
    settings::WriteProfileInt(mfc::kDialogPositionSection, x, frame.left() - centre.x());
    settings::WriteProfileInt(mfc::kDialogPositionSection, y, frame.top() - centre.y());
    if (m_mode == 2) {
        settings::WriteProfileInt(mfc::kDialogPositionSection, width, frame.width());
        settings::WriteProfileInt(mfc::kDialogPositionSection, height, frame.height());
    }
}

bool MfcDialog::RestorePosition() {
    if (!Remembers())
        return true;
    const QRect frame = m_dialog->frameGeometry();
    int width = frame.width();
    int height = frame.height();
    std::string xKey, yKey, widthKey, heightKey;
    MakeKeys(xKey, yKey, widthKey, heightKey);
    int x = settings::GetProfileInt(mfc::kDialogPositionSection, xKey, 0);
    int y = settings::GetProfileInt(mfc::kDialogPositionSection, yKey, 0);
    const QPoint centre = mfc::DialogPositionCentre(ParentRect());
    if (x != 0 || y != 0) {
        x += centre.x();
        y += centre.y();
        if (m_mode == 2) {
            width = settings::GetProfileInt(mfc::kDialogPositionSection, widthKey, width);
            height = settings::GetProfileInt(mfc::kDialogPositionSection, heightKey, height);
        }
    } else {
        x = centre.x() - width / 2;
        y = centre.y() - height / 2;
    }
    // The frame's outer size is stored; the window is sized by its inside.
    const QSize border = frame.size() - m_dialog->size();
    m_dialog->resize(width - border.width(), height - border.height());
    m_dialog->move(x, y);
    mfc::KeepOnScreen(m_dialog);
    return true;
}

} // namespace zyl
