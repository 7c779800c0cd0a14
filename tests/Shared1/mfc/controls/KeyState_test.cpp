#include "Shared1/mfc/controls/KeyState.h"

#include "shared/general/gnEscapePressed.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(KeyState, HeldKeysAnswerTheirVirtualKeyState) {
    InstallKeyStateHooks();
    QWidget target;
    const struct {
        Qt::Key key;
        int virtualKey;
    } keys[] = {{Qt::Key_F2, 113}, {Qt::Key_F4, 115}, {Qt::Key_Escape, 27}};
    for (const auto &k : keys) {
        QTest::keyPress(&target, k.key);
        EXPECT_LT(GetKeyState(k.virtualKey), 0) << k.virtualKey;
        EXPECT_EQ(GetKeyState(114), 0) << "F3 stays up";
        QTest::keyRelease(&target, k.key);
        EXPECT_EQ(GetKeyState(k.virtualKey), 0) << k.virtualKey;
    }
}

TEST(KeyState, EscapeTestOfTheCoreSeesTheHeldKey) {
    InstallKeyStateHooks();
    QWidget target;
    EXPECT_EQ(gnEscapePressed(), 0);
    QTest::keyPress(&target, Qt::Key_Escape);
    EXPECT_EQ(gnEscapePressed(), -1);
    QTest::keyRelease(&target, Qt::Key_Escape);
    EXPECT_EQ(gnEscapePressed(), 0);
}

} // namespace
