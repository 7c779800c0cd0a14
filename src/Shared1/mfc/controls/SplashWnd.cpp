#include "Shared1/mfc/controls/SplashWnd.h"

#include "Shared1/filesystem/ExecutableFolder.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace zyl {

CSplashWnd::CSplashWnd() { setCursor(Qt::ArrowCursor); }

void CSplashWnd::SetBitmapFile(const std::string &path) { m_path = path; }

bool CSplashWnd::CreateSplash() {
    const QPixmap picture(QString::fromStdString(m_path));
    if (picture.isNull())
        return false;
    m_width = picture.width();
    m_height = picture.height();
    setPixmap(picture);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(m_width / 2, m_height / 2));
    show();
    return true;
}

void CSplashWnd::Close() {
    m_allowClose = true;
    close();
}

void CSplashWnd::closeEvent(QCloseEvent *event) {
    if (m_allowClose)
        QSplashScreen::closeEvent(event);
    else
        event->ignore();
}

// A click does not close the splash, as it would by default; it starts a drag.
void CSplashWnd::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_grabOffset = event->globalPosition().toPoint() - pos();
    }
    event->accept();
}

void CSplashWnd::mouseMoveEvent(QMouseEvent *event) {
    if (m_dragging)
        move(event->globalPosition().toPoint() - m_grabOffset);
    event->accept();
}

void CSplashWnd::mouseReleaseEvent(QMouseEvent *event) {
    m_dragging = false;
    event->accept();
}

std::unique_ptr<CSplashWnd> StartSplash(const std::string &folder) {
    auto splash = std::make_unique<CSplashWnd>();
    const std::string where = folder.empty() ? zyl_filesystem::ExecutableFolder() : folder;
    splash->SetBitmapFile(where + "PellucorSplash.bmp");
    if (!splash->CreateSplash())
        return nullptr;
    return splash;
}

} // namespace zyl
