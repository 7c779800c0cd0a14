#include "Shared1/filesystem/AbbreviatePath.h"

namespace zyl {

std::function<int(const std::string &text)> &PathTextWidthHook() {
    static std::function<int(const std::string &)> hook;
    return hook;
}

namespace {

bool PathFits(const std::string &a_text, int a_maxWidth, int a_maxChars) {
    const auto length = static_cast<long long>(a_text.size());
    if (a_maxWidth == -1)
        return length <= a_maxChars;
    const auto &measure = PathTextWidthHook();
    const long long width = measure ? measure(a_text) : length;
    return width <= a_maxWidth;
}

} // namespace

void AbbreviatePath(const std::string &a_path, std::string &a_result, int a_maxWidth,
                    int a_maxChars) {
    a_result = a_path;
    if (a_path.empty())
        return;
    std::string work = a_path;
    while (!work.empty() && (work.back() == ' ' || work.back() == '\n'))
        work.pop_back();
    if (PathFits(work, a_maxWidth, a_maxChars))
        return;

    constexpr const char *separators = "\\/";
    const std::size_t first = work.find_first_of(separators);
    const std::size_t second =
        first == std::string::npos ? std::string::npos : work.find_first_of(separators, first + 1);
    const std::string head = second == std::string::npos ? work : work.substr(0, second + 1);
    const std::size_t last = work.find_last_of(separators);
    std::string middle;
    std::string tail = work;
    if (last != std::string::npos) {
        tail = work.substr(last);
        const std::size_t before =
            last == 0 ? std::string::npos : work.find_last_of(separators, last - 1);
        middle =
            before == std::string::npos ? work.substr(0, last) : work.substr(before, last - before);
    }
    a_result = head + "..." + middle + tail;
    if (PathFits(a_result, a_maxWidth, a_maxChars))
        return;
    a_result = head + "..." + tail;
    if (PathFits(a_result, a_maxWidth, a_maxChars))
        return;
    a_result = "..." + tail;
}

void AbbreviatePath(const CString &a_path, CString &a_result, int a_maxWidth, int a_maxChars) {
    std::string result;
    AbbreviatePath(a_path.ToStdString(), result, a_maxWidth, a_maxChars);
    a_result = CString(result);
}

} // namespace zyl
