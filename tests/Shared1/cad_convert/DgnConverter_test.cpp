#include "Shared1/cad_convert/DgnConverter.h"

#include "Shared1/errorstack/ErrorStack.h"
#include "fakes/FakeProgram.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace zyl;
using namespace std::chrono_literals;

namespace {

std::string TakeErrors() {
    std::ostringstream text;
    ErrorStack::Instance().Print(text);
    return text.str();
}

} // namespace

TEST(DgnConverter, StartsTheConverterWithItsSwitches) {
    const yvd_test::ScratchFolder folder;
    const auto arguments = folder.Path() / "arguments.txt";
    yvd_test::FakeProgram(folder.Path() / "dgn", "DgnOma.exe")
        .RecordArguments(arguments)
        .Exit(0)
        .Create();
    const std::string dgn = (folder.Path() / "in.dgn").string();
    const std::string dwg = (folder.Path() / "out.dwg").string();
    folder.Write("in.dgn", "drawing");
    EXPECT_EQ(RunDgnConverter(dgn, dwg, folder.Path(), 10s), 0);
    EXPECT_EQ(yvd_test::ReadWholeFile(arguments), dgn + "\n/s" + dwg + "\n/exit\n");
    EXPECT_EQ(TakeErrors(), "");
}

TEST(DgnConverter, ReportsTheConvertersExitCode) {
    const yvd_test::ScratchFolder folder;
    yvd_test::FakeProgram(folder.Path() / "dgn", "DgnOma.exe").Exit(3).Create();
    EXPECT_EQ(RunDgnConverter("in.dgn", "out.dwg", folder.Path(), 10s), 3);
}

TEST(DgnConverter, MissingConverterFailsWithAReport) {
    const yvd_test::ScratchFolder folder;
    EXPECT_EQ(RunDgnConverter("in.dgn", "out.dwg", folder.Path(), 10s), 1);
    const std::string errors = TakeErrors();
    EXPECT_NE(errors.find("DgnOma.exe is not installed"), std::string::npos) << errors;
}

TEST(DgnConverter, HangingConverterIsStoppedAfterTheTimeOut) {
    const yvd_test::ScratchFolder folder;
    yvd_test::FakeProgram(folder.Path() / "dgn", "DgnOma.exe").Sleep(20000).Exit(0).Create();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunDgnConverter("in.dgn", "out.dwg", folder.Path(), 300ms), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    const std::string errors = TakeErrors();
    EXPECT_NE(errors.find("did not finish"), std::string::npos) << errors;
}
