#include "Shared1/graphics/vDisplayOptions/VdoValues.h"

#include <istream>

std::string VdoQuoted(std::string a_text) {
    std::string quoted = "'";
    for (const char c : a_text) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    quoted += '\'';
    return quoted;
}

std::string VdoReadQuoted(std::istream &a_stream) {
    std::string text;
    std::getline(a_stream, text, '\'');
    std::getline(a_stream, text, '\'');
    // A doubled quote stands for one quote of the text. Peeking through the
    // buffer leaves the stream's states alone at its end.
    while (a_stream && a_stream.rdbuf()->sgetc() == std::char_traits<char>::to_int_type('\'')) {
        a_stream.rdbuf()->sbumpc();
        std::string part;
        std::getline(a_stream, part, '\'');
        text += '\'' + part;
    }
    return text;
}
