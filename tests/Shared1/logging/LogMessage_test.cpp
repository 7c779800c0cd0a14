#include "Shared1/logging/LogMessage.h"

#include "shared/mfc/ResourceTables.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

using zyl::logging::MessageLogLine;
using zyl::logging::WindowMessage;

namespace {

class LogMessageLines : public ::testing::Test {
  protected:
    void SetUp() override {
        auto &resources = zyl::mfc::ProgramResources();
        resources.Clear();
        resources.SetAccelerators("#1", {{'S', 0x04 | 0x08, 57604}, {116, 0, 32900}});
        resources.SetString(57601, "Open an existing document\nOpen");
        resources.SetMenu("MAIN", {{"&File",
                                    0,
                                    {{"&Open...", 57601, {}},
                                     {"&Import", 0, {{"Shape &File", 40500, {}}}},
                                     {"&Save\tCtrl+S", 57603, {}}}}});
        zyl::logging::MainMenuHook() = [] { return zyl::mfc::ProgramResources().FindMenu("MAIN"); };
        zyl::logging::AltKeyDownHook() = [this] { return m_altDown; };
    }
    void TearDown() override {
        zyl::mfc::ProgramResources().Clear();
        zyl::logging::AltKeyDownHook() = nullptr;
    }
    bool m_altDown = false;
};

WindowMessage Message(unsigned number, std::uint64_t wParam, std::int64_t lParam,
                      std::string title = {}, std::int64_t window = 0) {
    return {number, wParam, lParam, std::move(title), window};
}

struct LineCase {
    WindowMessage message;
    const char *line; // null: no line
};

TEST_F(LogMessageLines, CommandsAndMouseMessagesGiveTheirLines) {
    const LineCase cases[] = {
        {Message(273, 2, 3), "TOOLBARBUTTON Hex # 2 "},
        {Message(273, 57601, 99), "TOOLBARBUTTON Hex # e101 Open"},
        {Message(273, (1u << 16) | 57604, 0), "HOTKEY SHIFT CTRL S"},
        {Message(273, (1u << 16) | 32900, 0), "HOTKEY F5"},
        {Message(273, (1u << 16) | 111, 0), nullptr},
        {Message(273, 57601, 0), "MENU File->Open... 57601"},
        {Message(273, 40500, 0), "MENU File->Import->Shape File 40500"},
        {Message(273, 57603, 0), "MENU File->Save 57603"},
        {Message(273, 12345, 0), nullptr},
        {Message(513, 8 | 1, (20 << 16) | 10, "Main"),
         "LButtonDown Virtual Keys Down: CTRL left mouse button x: 10 y: 20 Window: Main "},
        {Message(522, 0xFF880000u, 0, "", 77),
         "Mousewheel Distance: 65416 Virtual Keys Down: x: 0 y: 0 "
         "Window: 77 "},
        {Message(161, 2, (-5 & 0xFFFF) | (7 << 16), "Frame"),
         "NCLButtonDown Hit-Test Value: In a title bar. x: -5 y: 7 Window: Frame "},
        {Message(172, (2u << 16) | 20, 0, "W"),
         "NCXButtonUp XButton #: 2 Hit-Test Value: In a Close button. x: 0 y: 0 Window: W "},
        {Message(524, (1u << 16) | 32, 0, "W"),
         "XButtonUp Button # DblClk: 1 Virtual Keys Down: first X button x: 0 y: 0 Window: W "},
        {Message(512, 0, 0, "W"), nullptr},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.message.message);
        const auto line = MessageLogLine(c.message);
        if (!c.line)
            EXPECT_FALSE(line.has_value());
        else
            EXPECT_EQ(line.value_or("<none>"), c.line);
    }
}

TEST_F(LogMessageLines, AltIsNamedOnlyForButtonPresses) {
    m_altDown = true;
    EXPECT_EQ(MessageLogLine(Message(516, 2, 0, "W")).value_or(""),
              "RButtonDown Virtual Keys Down: right mouse button ALT x: 0 y: 0 Window: W ");
    EXPECT_EQ(MessageLogLine(Message(517, 0, 0, "W")).value_or(""),
              "RButtonUp Virtual Keys Down: x: 0 y: 0 Window: W ");
}

TEST_F(LogMessageLines, TestSwitchWritesAnEmptyLineAfterEachLineAndNullClosesTheLog) {
    yvd_test::ScratchFolder folder;
    setenv("YVD_DEBUG", "zyl_log_test", 1);
    const std::string path = (folder.Path() / "yvdlog.txt").string();
    const WindowMessage command = Message(273, 2, 3);
    zyl::logging::LogMessage(&command, path.c_str());
    zyl::logging::LogMessage(nullptr, nullptr);
    zyl::logging::LogMessage(&command, nullptr);
    unsetenv("YVD_DEBUG");
    EXPECT_EQ(yvd_test::ReadWholeFile(path), "TOOLBARBUTTON Hex # 2 \n\n");
}

} // namespace
