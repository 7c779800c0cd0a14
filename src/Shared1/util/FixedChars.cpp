#include "Shared1/util/FixedChars.h"

namespace zyl {

void ReadFixedChars(std::FILE *file, int count, char *buffer) {
    if (!buffer)
        return;
    int read = 0;
    for (; file && read < count; ++read) {
        const int c = std::fgetc(file);
        if (c == EOF)
            break;
        buffer[read] = static_cast<char>(c);
    }
    buffer[read] = '\0';
}

void FortranExponentToE(char *text, unsigned count) {
    if (!text)
        return;
    for (unsigned i = 0; i < count && text[i] != '\0'; ++i) {
        if (text[i] == 'D')
            text[i] = 'E';
        else if (text[i] == 'd')
            text[i] = 'e';
    }
}

} // namespace zyl
