#include "Shared1/mfc/controls/SplashWnd.h"

#include "support/TestFiles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

void SendMouse(QWidget &widget, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    const QPointF local = widget.mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST(SplashWnd, NoPictureNoSplash) {
    yvd_test::ScratchFolder folder;
    EXPECT_EQ(zyl::StartSplash(folder.Path().string() + "/"), nullptr);
    // A file that is no picture counts as missing.
    folder.Write("PellucorSplash.bmp", "not a bitmap");
    EXPECT_EQ(zyl::StartSplash(folder.Path().string() + "/"), nullptr);
}

TEST(SplashWnd, SplashIsDraggedButOnlyCloseClosesIt) {
    yvd_test::ScratchFolder folder;
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(
        picture.save(QString::fromStdString((folder.Path() / "PellucorSplash.bmp").string())));
    const auto splash = zyl::StartSplash(folder.Path().string() + "/");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->GetWidth(), 120);
    EXPECT_EQ(splash->GetHeight(), 80);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((splash->geometry().center() - screenCentre).manhattanLength(), 2);

    const QPoint start = splash->pos();
    const QPoint grab = start + QPoint(10, 10);
    SendMouse(*splash, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    SendMouse(*splash, QEvent::MouseMove, grab + QPoint(30, -20), Qt::LeftButton);
    SendMouse(*splash, QEvent::MouseButtonRelease, grab + QPoint(30, -20), Qt::NoButton);
    EXPECT_EQ(splash->pos(), start + QPoint(30, -20));
    EXPECT_TRUE(splash->isVisible());

    EXPECT_FALSE(splash->close());
    EXPECT_TRUE(splash->isVisible());
    splash->Close();
    EXPECT_FALSE(splash->isVisible());
}

} // namespace
