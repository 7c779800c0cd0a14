#include "shared/graphics/gl/grColors.h"

#include <QApplication>
#include <QColorDialog>
#include <QPalette>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the next colour dialog with the given colour, or cancels it.
void AnswerNextColorDialog(const QColor &answer) {
    QTimer::singleShot(0, [answer] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QColorDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            if (answer.isValid()) {
                dialog->setCurrentColor(answer);
                dialog->accept();
            } else {
                dialog->reject();
            }
        }
    });
}

TEST(ColorWindows, SystemColoursComeFromThePalette) {
    const QColor face = QApplication::palette().color(QPalette::Button);
    zyl::Color4 colour{1, 1, 1, 1};
    EXPECT_FALSE(grGetSystemColor(colour, 15));
    EXPECT_EQ(colour, (zyl::Color4{static_cast<std::uint8_t>(face.red()),
                                   static_cast<std::uint8_t>(face.green()),
                                   static_cast<std::uint8_t>(face.blue()), 0}));
}

TEST(ColorWindows, TheColourDialogChoosesOrCancels) {
    zyl::Color4 colour{10, 20, 30, 5};
    AnswerNextColorDialog(QColor(200, 100, 50));
    EXPECT_EQ(grChooseColor(colour), 1);
    EXPECT_EQ(colour, (zyl::Color4{200, 100, 50, 5}));
    AnswerNextColorDialog(QColor());
    EXPECT_EQ(grChooseColor(colour), 0);
    EXPECT_EQ(colour, (zyl::Color4{200, 100, 50, 5}));
}

} // namespace
