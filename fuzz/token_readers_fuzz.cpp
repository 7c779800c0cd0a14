// Lines of a text, split by the line readers, taken apart by the token
// readers: those on a character buffer (names, words, numbers, fixed-width
// fields) and those on a line text (CString and std::string), once returning
// failures and once throwing them, with the default and other quote sets.
#include "FuzzTarget.h"

#include "Shared1/dataio/CharTokenReaders.h"
#include "Shared1/dataio/ETextParse.h"
#include "Shared1/dataio/LineReaders.h"
#include "Shared1/dataio/LineTokenReaders.h"
#include "Shared1/dataio/TokenReaderMode.h"
#include "Shared1/dataio/ioexception.h"
#include "Shared1/errorstack/ErrorStack.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void CharReaders(const std::string &a_line) {
    std::vector<char> line(a_line.begin(), a_line.end());
    line.push_back('\0');
    const size_t length = a_line.size();
    char name[16];
    char word[8];
    double real = 0;
    int integer = 0;
    long number = 0;
    char byte = 0;
    CString text;
    for (int way = 0; way < 7; ++way) {
        std::vector<char> copy = line;
        char *buffer = copy.data();
        switch (way) {
        case 0:
            yvd_fuzz::RepeatWhileTaking(length, [&] { return daReadNameFromChars(buffer, name); });
            break;
        case 1:
            yvd_fuzz::RepeatWhileTaking(length,
                                        [&] { return daReadNameFromCharsKeepSep(buffer, name); });
            break;
        case 2:
            yvd_fuzz::RepeatWhileTaking(length,
                                        [&] { return daReadCStringFromChars(buffer, text); });
            break;
        case 3:
            yvd_fuzz::RepeatWhileTaking(length,
                                        [&] { return daReadDoubleFromChars(buffer, &real); });
            break;
        case 4:
            yvd_fuzz::RepeatWhileTaking(length, [&] {
                return daReadIntFromChars(buffer, &integer) ||
                       daReadLongFromChars(buffer, &number) || daReadByteFromChars(buffer, &byte);
            });
            break;
        case 5:
            yvd_fuzz::RepeatWhileTaking(length, [&] { return daReadWordFromChars(buffer, word); });
            break;
        default:
            daiRemoveChars(buffer, static_cast<unsigned>(length / 2), 3);
            daiRemoveChars(buffer, 0, UINT_MAX);
            daiRemoveChars(buffer, UINT_MAX, 1);
            break;
        }
    }
    for (const auto &c : yvd_fuzz::kColumnRanges) {
        daReadFixedWidthDouble(line.data(), c.first, c.last, &real);
        daReadFixedWidthString(line.data(), c.first, c.last, name);
        daReadFixedWidthInt(line.data(), c.first, c.last, &integer);
        daReadFixedWidthByte(line.data(), c.first, c.last, &byte);
    }
}

void LineReaders(const std::string &a_line) {
    const size_t length = a_line.size();
    for (int way = 0; way < 5; ++way) {
        CString line(a_line.c_str());
        std::string stdLine = a_line;
        CString name;
        std::string stdName;
        double real = 0;
        int integer = 0;
        bool flag = false;
        try {
            switch (way) {
            case 0:
                yvd_fuzz::RepeatWhileTaking(length,
                                            [&] { return daReadNameFromLine(line, name) != 0; });
                yvd_fuzz::RepeatWhileTaking(length,
                                            [&] { return daTryReadNameFromLine(line, name); });
                break;
            case 1:
                yvd_fuzz::RepeatWhileTaking(length,
                                            [&] { return daReadStringFromLine(line, stdName); });
                yvd_fuzz::RepeatWhileTaking(length,
                                            [&] { return daReadNameFromLine(stdLine, stdName); });
                break;
            case 2:
                yvd_fuzz::RepeatWhileTaking(length, [&] {
                    return daReadDoubleFromLine(line, real) || daReadRealFromLine(line, real);
                });
                yvd_fuzz::RepeatWhileTaking(length,
                                            [&] { return daReadDoubleFromLine(stdLine, real); });
                break;
            case 3:
                yvd_fuzz::RepeatWhileTaking(length, [&] {
                    return daReadIntFromLine(line, integer) || daReadBoolFromLine(line, flag);
                });
                yvd_fuzz::RepeatWhileTaking(length,
                                            [&] { return daReadIntFromLine(stdLine, integer); });
                break;
            default:
                yvd_fuzz::RepeatWhileTaking(length,
                                            [&] { return daReadBoolFromLine(stdLine, flag); });
                break;
            }
        } catch (const zyl::ioexception &) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::FILE *stream = fmemopen(const_cast<uint8_t *>(data), size, "rb");
    if (!stream) {
        // fmemopen refuses an empty buffer: an empty text has no line.
        if (size == 0)
            return 0;
        yvd_fuzz::Fail("fmemopen failed");
    }
    std::vector<std::string> lines;
    char *buffer = nullptr;
    int capacity = 0;
    while (daReadLineAlloc(&buffer, stream, &capacity)) {
        lines.emplace_back(buffer);
        if (lines.size() > size + 1)
            yvd_fuzz::Fail("more lines than bytes");
    }
    std::free(buffer);
    std::rewind(stream);
    std::string line;
    char shortLine[8];
    while (daReadLine(line, stream) && daReadLineMax(shortLine, stream, sizeof shortLine)) {
    }
    std::fclose(stream);

    for (int mode = 0; mode < 2; ++mode) {
        daTokenReaderMode throwing(mode);
        for (const std::string &text : lines) {
            CharReaders(text);
            LineReaders(text);
        }
    }
    {
        TempTxtDelimiterChanger quotes("'\"|");
        TempTxtWhiteSpaceChanger blanks(" ;");
        for (const std::string &text : lines)
            LineReaders(text);
    }
    zyl::ErrorStack::Instance().Clear();
    return 0;
}
