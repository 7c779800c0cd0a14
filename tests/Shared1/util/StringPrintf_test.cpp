#include "Shared1/util/StringPrintf.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Printf(const std::string &format, const std::vector<PrintfArg> &args) {
    std::vector<const PrintfArg *> pointers;
    for (const PrintfArg &arg : args)
        pointers.push_back(&arg);
    std::string out = "previous contents";
    const int length =
        StringPrintf(out, format, pointers.data(), static_cast<int>(pointers.size()));
    EXPECT_EQ(length, static_cast<int>(out.size()));
    return out;
}

} // namespace

TEST(StringPrintf, ConversionsFollowTheirArguments) {
    const std::string submarine = "submarine";
    std::string mutableText = "mutable";
    char buffer[] = "chars";
    struct Case {
        std::string format;
        std::vector<PrintfArg> args;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"string = %s; int = %3d, %s, %d, %s",
         {PrintfArg(3572.24f), PrintfArg(-2.37e-10)},
         "string = 3572.239990; int = -0.000000, %s, %d, %s"},
        {"string = %s; int = %3d",
         {PrintfArg("submarine"), PrintfArg(3572.24f), PrintfArg(-2.37e-10), PrintfArg(23)},
         "string = submarine; int = 3572.239990"},
        {"%Lf", {PrintfArg(5.0L)}, "5.000000"},
        {"%lf|%ld|%I64d|%hd",
         {PrintfArg(1.5), PrintfArg(7), PrintfArg(8), PrintfArg(70000)},
         "1.500000|7|8|4464"},
        {"%*.*f", {PrintfArg(9), PrintfArg(0), PrintfArg(0.0f)}, "        0"},
        {"%*e", {PrintfArg(9), PrintfArg(0.0f)}, "0.000000e+000"},
        {"int = %d%%; float = %3.1f\n\n",
         {PrintfArg(-12), PrintfArg(3572.24f)},
         "int = -12%; float = 3572.2\n\n"},
        {"x = %*d", {PrintfArg(5), PrintfArg(42)}, "x =    42"},
        {"%-*d|", {PrintfArg(4), PrintfArg(7)}, "7   |"},
        // Letters that do not suit the argument are replaced by its own.
        {"%o %i %x %X %c",
         {PrintfArg(8), PrintfArg(9), PrintfArg(255), PrintfArg(255), PrintfArg(65)},
         "8 9 ff FF A"},
        {"%u %d", {PrintfArg(4294967295u), PrintfArg(4294967295u)}, "4294967295 -1"},
        {"%E %G %d",
         {PrintfArg(1.5), PrintfArg(2.5), PrintfArg(0.25)},
         "1.500000 2.500000 0.250000"},
        {"%x %d %u", {PrintfArg('z'), PrintfArg('z'), PrintfArg('\xff')}, "z 122 4294967295"},
        {"%d|%5s|%-5s|%.3s",
         {PrintfArg(&submarine), PrintfArg(&mutableText), PrintfArg(buffer),
          PrintfArg(static_cast<const char *>("abcdef"))},
         "submarine|mutable|chars|abc"},
        {"%n %p", {PrintfArg(3), PrintfArg(4)}, "3 4"},
        {"%10s", {PrintfArg(static_cast<const char *>(nullptr))}, "NULL"},
        {"%s", {PrintfArg(static_cast<const std::string *>(nullptr))}, "NULL"},
        // Three-digit exponents, with widths counted on the widened text.
        {"%e|%.1e|%g|%g|%15e|%-15e|%015e|%g",
         {PrintfArg(1e12), PrintfArg(1e12), PrintfArg(1e12), PrintfArg(1e-5), PrintfArg(-2.5),
          PrintfArg(2.5), PrintfArg(-2.5), PrintfArg(1e200)},
         "1.000000e+012|1.0e+012|1e+012|1e-005| -2.500000e+000|2.500000e+000  |"
         "-02.500000e+000|1e+200"},
        {"%+.2f|% d|%05d|%#x",
         {PrintfArg(1.005), PrintfArg(3), PrintfArg(-42), PrintfArg(255)},
         "+1.00| 3|-0042|0xff"},
        {"100%", {}, "100%"},
        {"", {PrintfArg(1)}, ""},
        {"%%d %d", {PrintfArg(1)}, "%d 1"},
        {"%*d and %d", {}, "%*d and %d"},
        {"%*.*f!", {PrintfArg(2.0)}, "%*.*f!"},
        {"%*d", {PrintfArg("nine"), PrintfArg(1)}, "%*d"},
        {"%#c", {PrintfArg('\0')}, ""},
        {"%qqd", {PrintfArg(1)}, "%qqd"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Printf(c.format, c.args), c.expected);
    }
}

TEST(StringPrintf, NumbersAreCutAtTheFormattersLimits) {
    EXPECT_EQ(Printf("%600d", {PrintfArg(42)}), std::string(511, ' '));
    EXPECT_EQ(Printf("%-600d", {PrintfArg(42)}), "42" + std::string(509, ' '));
    EXPECT_EQ(Printf("%.300f", {PrintfArg(1e300)}).size(), 511u);
    EXPECT_EQ(Printf("%99999999999999999999d", {PrintfArg(1)}).size(), 511u);
    const std::string longText(1000, 'a');
    EXPECT_EQ(Printf("%s", {PrintfArg(&longText)}), longText);
    EXPECT_EQ(Printf("%2000s", {PrintfArg(&longText)}).size(), 1511u);
}

TEST(StringPrintf, TheLocaleDoesNotChangeNumbers) {
    const char *german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!german)
        german = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    if (!german)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string text = Printf("%.2f %e", {PrintfArg(1.5), PrintfArg(2.5)});
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, "1.50 2.500000e+000");
}

TEST(StringPrintf, BufferNeverGetsMoreThanItsSize) {
    char buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), 'X');
    EXPECT_EQ(BufferPrintf(buffer, 8, "value %d", PrintfArg(123456)), 7);
    EXPECT_STREQ(buffer, "value 1");
    EXPECT_EQ(buffer[8], 'X');
    EXPECT_EQ(BufferPrintf(buffer, sizeof buffer, "%s=%d", PrintfArg("a"), PrintfArg(5)), 3);
    EXPECT_STREQ(buffer, "a=5");
    EXPECT_EQ(BufferPrintf(buffer, 1, "abc"), 0);
    EXPECT_STREQ(buffer, "");
    buffer[0] = 'X';
    EXPECT_EQ(BufferPrintf(buffer, 0, "abc"), 0);
    EXPECT_EQ(buffer[0], 'X');
}

TEST(StringPrintf, FileGetsTheTextOrTheFailure) {
    yvd_test::ScratchFolder scratch;
    const auto path = scratch.Path() / "out.txt";
    std::FILE *file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(FilePrintf(file, "string = %f; int = %3d\n", PrintfArg(3572.24f), PrintfArg(-12)),
              32);
    EXPECT_EQ(FilePrintf(file, "String = %s; float = %f, double = %f", PrintfArg("submarine"),
                         PrintfArg(3572.24f), PrintfArg(-2.37e-10)),
              59);
    EXPECT_EQ(FilePrintf(file, "\n"), 1);
    std::fclose(file);
    EXPECT_EQ(yvd_test::ReadWholeFile(path),
              "string = 3572.239990; int = -12\n"
              "String = submarine; float = 3572.239990, double = -0.000000\n");

    std::FILE *readOnly = std::fopen(path.c_str(), "r");
    ASSERT_NE(readOnly, nullptr);
    EXPECT_LT(FilePrintf(readOnly, "%d", PrintfArg(1)), 0);
    std::fclose(readOnly);
    EXPECT_LT(FilePrintf(nullptr, "x"), 0);
}
