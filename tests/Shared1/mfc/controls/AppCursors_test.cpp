#include "Shared1/mfc/controls/AppCursors.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Cursor pictures in a scratch folder, each a 32 x 32 square of its own
// colour, for the life of the object.
class CursorPictures {
  public:
    CursorPictures() {
        m_saved = QDir::searchPaths("cursors");
        QDir::setSearchPaths("cursors", {QString::fromStdString(m_folder.Path().string())});
    }
    ~CursorPictures() { QDir::setSearchPaths("cursors", m_saved); }
    void Add(const std::string &name, QRgb colour, const char *hotSpot = nullptr) {
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(colour);
        if (hotSpot)
            picture.setText("HotSpot", hotSpot);
        picture.save(QString::fromStdString((m_folder.Path() / (name + ".png")).string()));
    }

  private:
    yvd_test::ScratchFolder m_folder;
    QStringList m_saved;
};

QRgb Colour(const QCursor &cursor) { return cursor.pixmap().toImage().pixel(16, 16); }

TEST(AppCursors, NamedPicturesThenNumbersThenFallbacks) {
    CursorPictures pictures;
    pictures.Add("CROSSHAIR", 0xFFFF0000, "3,4");
    pictures.Add("413", 0xFF00FF00);
    pictures.Add("PAN", 0xFF0000FF);
    pictures.Add("500", 0xFF808080);

    const QCursor cross = appLoadCursor(2);
    EXPECT_EQ(Colour(cross), 0xFFFF0000u);
    EXPECT_EQ(cross.hotSpot(), QPoint(3, 4));
    EXPECT_EQ(appLoadCursor(2).shape(), Qt::BitmapCursor);
    EXPECT_EQ(Colour(appLoadCursor(11)), 0xFF00FF00u) << "PANDOWN by its number";
    EXPECT_EQ(Colour(appLoadCursor(10)), 0xFF0000FFu) << "PANUP missing: the pan cursor";
    EXPECT_EQ(appLoadCursor(10).hotSpot(), QPoint(16, 16)) << "no hot spot given: the centre";
    EXPECT_EQ(Colour(appLoadCursor(500)), 0xFF808080u);
    EXPECT_EQ(appLoadCursor(9).shape(), Qt::ArrowCursor) << "KNIFE has no numbered cursor";
    EXPECT_EQ(appLoadCursor(501).shape(), Qt::ArrowCursor);
    EXPECT_EQ(appLoadCursor(1).shape(), Qt::IBeamCursor);
    EXPECT_EQ(appLoadCursor(3).shape(), Qt::WaitCursor);
}

TEST(AppCursors, WithoutPicturesQtShapesStandIn) {
    CursorPictures none;
    EXPECT_EQ(appLoadCursor(2).shape(), Qt::CrossCursor);
    EXPECT_EQ(appLoadCursor(11).shape(), Qt::OpenHandCursor);
    EXPECT_EQ(appLoadCursor(6).shape(), Qt::ArrowCursor);
}

} // namespace
