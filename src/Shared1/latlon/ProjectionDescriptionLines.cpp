#include "Shared1/latlon/ProjectionDescriptionLines.h"

namespace zyl {

std::string LaWrapProjectionDescription(const std::string &a_text, int a_lineLength) {
    std::string text = a_text;
    if (a_lineLength < 1)
        return text;
    const size_t step = static_cast<size_t>(a_lineLength);
    // A break is searched for only in the line being cut, so that a comma of
    // an earlier line never gets a second break.
    size_t lineStart = 0;
    for (size_t position = step; position < text.size(); position += step) {
        size_t breakAt = std::string::npos;
        if (text[position] == ',') {
            breakAt = position;
        } else {
            const size_t comma = text.find_last_of(',', position);
            if (comma != std::string::npos && comma > lineStart) {
                breakAt = comma + 1;
            } else {
                const size_t blank = text.find_last_of(' ', position);
                if (blank != std::string::npos && blank > lineStart)
                    breakAt = blank;
            }
        }
        if (breakAt == std::string::npos)
            continue;
        text.insert(breakAt, "\r\n");
        lineStart = breakAt + 2;
    }
    return text;
}

} // namespace zyl
