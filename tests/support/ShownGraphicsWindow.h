#pragma once
// A graphics window shown maximised in a 420 x 320 MDI area on the test
// display, with redraws enabled, for the gl tests that play the user's part.
#include "Shared1/mfc/controls/GraphicsWindow.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

namespace yvd_test {

// Call through ASSERT_NO_FATAL_FAILURE: a failure leaves the window unmade.
template <class Window> void ShowGraphicsWindow(QMdiArea &a_area, Window *&a_window) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the gl tier runs under Xvfb";
    InstallGraphicsWindowHooks();
    a_area.resize(420, 320);
    a_area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a_area));
    a_window = new Window;
    ASSERT_TRUE(a_window->Create("Graphics", &a_area));
    a_window->showMaximized();
    QCoreApplication::processEvents();
    a_window->EnableRedraw();
}

} // namespace yvd_test
