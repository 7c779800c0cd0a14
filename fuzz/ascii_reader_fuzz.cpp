// A text file through the ASCII reader, from a stream and from a file: every
// line loaded and taken apart by the token, character and column readers in
// turn, once returning failures and once throwing them, with the default
// delimiters and with others.
#include "FuzzTarget.h"

#include "Shared1/dataio/EAsciiFileReader.h"
#include "Shared1/dataio/EAsciiStreamReader.h"
#include "Shared1/dataio/ioexception.h"

#include <sstream>

namespace {

void TakeApart(zyl::EAsciiReader &a_reader, size_t a_lineLength, int a_way) {
    CString text;
    std::string stdText;
    int integer = 0;
    double real = 0;
    switch (a_way % 8) {
    case 0:
        yvd_fuzz::RepeatWhileTaking(a_lineLength, [&] { return a_reader.ReadInt(integer); });
        [[fallthrough]];
    case 1:
        yvd_fuzz::RepeatWhileTaking(a_lineLength, [&] { return a_reader.ReadDouble(real); });
        break;
    case 2:
        yvd_fuzz::RepeatWhileTaking(a_lineLength, [&] {
            return a_reader.ReadString(text, true) && a_reader.ReadString(text);
        });
        break;
    case 3: {
        std::vector<std::string> fields;
        a_reader.ReadAllStrings(fields);
        yvd_fuzz::RepeatWhileTaking(a_lineLength, [&] { return a_reader.ReadStdString(stdText); });
        break;
    }
    case 4: {
        uint32_t number = 0;
        bool flag = false;
        unsigned char byte = 0;
        char character = 0;
        yvd_fuzz::RepeatWhileTaking(a_lineLength, [&] {
            return a_reader.ReadUnsigned(number) || a_reader.ReadBool(flag) ||
                   a_reader.ReadByte(byte) || a_reader.ReadChar(character);
        });
        break;
    }
    case 5:
        for (const auto &c : yvd_fuzz::kColumnRanges) {
            a_reader.ReadStringInColumns(c.first, c.last, text);
            a_reader.ReadStdStringInColumns(c.first, c.last, stdText);
        }
        break;
    case 6:
        for (const auto &c : yvd_fuzz::kColumnRanges) {
            a_reader.ReadIntInColumns(c.first, c.last, integer);
            a_reader.ReadDoubleInColumns(c.first, c.last, real);
        }
        break;
    default:
        yvd_fuzz::RepeatWhileTaking(a_lineLength, [&] {
            char character = 0;
            return a_reader.ReadChar(character);
        });
        break;
    }
}

void ReadAll(zyl::EAsciiReader &a_reader, size_t a_size, int a_pass) {
    CString previous;
    const char *delimiters[] = {" ,\t\r\n", ",", "", ";;"};
    a_reader.SetDelimiters(previous, delimiters[a_pass % 4]);
    a_reader.SetThrowOnError(a_pass % 2 == 1);
    for (int round = 0; round < 2; ++round) {
        CString line;
        size_t lines = 0;
        while (a_reader.ReadLine(&line)) {
            if (++lines > a_size + 1)
                yvd_fuzz::Fail("more lines than bytes");
            a_reader.FractionRead();
            for (int way = 0; way < 8; ++way) {
                try {
                    TakeApart(a_reader, line.GetLength(), way + static_cast<int>(lines));
                } catch (const zyl::ioexception &) {
                }
            }
        }
        a_reader.Rewind();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string bytes(yvd_fuzz::Text(data, size));
    for (int pass = 0; pass < 2; ++pass) {
        std::istringstream stream(bytes);
        zyl::EAsciiStreamReader reader(stream);
        ReadAll(reader, size, pass);
    }
    const std::string path = yvd_fuzz::WriteScratchFile("text.txt", data, size);
    for (int pass = 2; pass < 4; ++pass) {
        zyl::EAsciiFileReader reader;
        if (reader.OpenStd(path))
            ReadAll(reader, size, pass);
    }
    return 0;
}
