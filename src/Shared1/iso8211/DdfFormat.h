#pragma once
// ISO 8211 format controls: the parsed tree and the walk that yields one
// elementary format per subfield.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A node of the format tree: an elementary item (type letter, width or
// delimiter) or a group (type 0) of items, repeated count times.
struct DdfFormat {
    uint32_t count = 1;
    char type = 0;
    uint32_t width = 0; // bits for 'B', characters otherwise; 0 for none
    char delimiter = 0;
    std::vector<DdfFormat> children;

    std::string text; // the type letter, then the width or the delimiter in parentheses

    bool IsGroup() const { return type == 0; }
};

// Parses "(...)" format controls into the outer list; false when the text is
// not a parenthesized list of items, holds a list without items or nests
// lists more than 100 deep.
bool ddfParseFormats(std::string_view a_text, DdfFormat &a_root);

// Walks the elementary items in written order, repeating items and groups
// as their counts say. When the list is used up, the last group of the
// outer list repeats without end, or the whole list when it has none.
class DdfFormatWalk {
  public:
    explicit DdfFormatWalk(const DdfFormat *a_root = nullptr);
    const DdfFormat &Next();

  private:
    struct Frame {
        const std::vector<DdfFormat> *items;
        size_t index;
        uint32_t remaining; // repetitions of items[index] still to come
    };
    void Push(const std::vector<DdfFormat> &a_items);

    const DdfFormat *m_root;
    const DdfFormat *m_cycle = nullptr;
    std::vector<Frame> m_stack;
};
