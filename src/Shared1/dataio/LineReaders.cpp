#include "Shared1/dataio/LineReaders.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr int kEndOfFileMark = 26;

// Holds the stream's lock for one line, so the characters can be read
// without locking each.
class StreamLock {
  public:
    explicit StreamLock(FILE *f) : m_file(f) { flockfile(f); }
    ~StreamLock() { funlockfile(m_file); }
    StreamLock(const StreamLock &) = delete;
    StreamLock &operator=(const StreamLock &) = delete;

  private:
    FILE *m_file;
};

// After a carriage return: line feeds and zero bytes belong to the same line end.
void ConsumeAfterCarriageReturn(FILE *f) {
    int c;
    while ((c = getc_unlocked(f)) == '\n' || c == 0) {
    }
    if (c != EOF)
        ungetc(c, f);
}

// Reads one line into `text` without its line end, dropping zero bytes.
// False when the stream was at its end or the line is the end-of-file mark.
bool ReadLineText(std::string &text, FILE *f) {
    StreamLock lock(f);
    int c = getc_unlocked(f);
    if (c == EOF)
        return false;
    for (; c != EOF; c = getc_unlocked(f)) {
        if (c == '\n')
            return true;
        if (c == '\r') {
            ConsumeAfterCarriageReturn(f);
            return true;
        }
        if (c != 0)
            text.push_back(static_cast<char>(c));
    }
    if (text.size() == 1 && text[0] == kEndOfFileMark) {
        text.clear();
        return false;
    }
    return true;
}

} // namespace

bool daReadLineAlloc(char **buffer, FILE *f, int *size) {
    StreamLock lock(f);
    int c = getc_unlocked(f);
    if (c == EOF)
        return false;
    if (*buffer == nullptr || *size < 2) {
        char *fresh = static_cast<char *>(std::realloc(*buffer, 64));
        if (!fresh) {
            ungetc(c, f);
            errno = ENOMEM;
            return false;
        }
        *buffer = fresh;
        *size = 64;
    }
    int stored = 0;
    bool atEnd = true;
    for (; c != EOF; c = getc_unlocked(f)) {
        if (c == '\n') {
            atEnd = false;
            break;
        }
        if (c == '\r') {
            ConsumeAfterCarriageReturn(f);
            atEnd = false;
            break;
        }
        if (stored + 1 >= *size) {
            // Grow by a fifth, and at least by a few bytes, so small buffers grow too.
            const int step = *size / 5 > 16 ? *size / 5 : 16;
            char *grown = *size <= INT_MAX - step
                              ? static_cast<char *>(std::realloc(*buffer, *size + step))
                              : nullptr;
            if (!grown) {
                ungetc(c, f);
                (*buffer)[stored] = '\0';
                errno = ENOMEM;
                return false;
            }
            *buffer = grown;
            *size += step;
        }
        (*buffer)[stored++] = static_cast<char>(c);
    }
    (*buffer)[stored] = '\0';
    return !(atEnd && stored == 1 && (*buffer)[0] == kEndOfFileMark);
}

bool daReadLine(std::string &line, FILE *f) {
    line.clear();
    return ReadLineText(line, f);
}

bool daReadLine(CString &line, FILE *f) {
    std::string text;
    const bool result = ReadLineText(text, f);
    line = text;
    return result;
}

bool daReadLineMax(char *buffer, FILE *f, int max) {
    if (max < 2)
        return false;
    StreamLock lock(f);
    int c = getc_unlocked(f);
    if (c == EOF)
        return false;
    int stored = 0;
    bool atEnd = true;
    for (; c != EOF; c = getc_unlocked(f)) {
        if (c == '\n') {
            atEnd = false;
            break;
        }
        if (c == '\r') {
            ConsumeAfterCarriageReturn(f);
            atEnd = false;
            break;
        }
        if (c == 0)
            continue;
        buffer[stored++] = static_cast<char>(c);
        if (stored == max - 1) {
            atEnd = false;
            break;
        }
    }
    buffer[stored] = '\0';
    return !(atEnd && stored == 1 && buffer[0] == kEndOfFileMark);
}
