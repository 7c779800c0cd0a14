#include "Shared1/iso8211/DdfFormat.h"

#include <cctype>

namespace {

// The deepest nesting of lists accepted, the outer list counting as one.
// Real format controls nest two or three deep (the outer list, a repeated
// group, at most a group within it); 100 is far above any real file and
// keeps the recursion of the parser, and of the tree's destructor, shallow.
constexpr int kMaxFormatDepth = 100;

class FormatParser {
  public:
    explicit FormatParser(std::string_view a_text) : m_text(a_text) {}

    // Parses the items of a list whose '(' has been consumed, through its
    // ')'; false for a list nested deeper than kMaxFormatDepth.
    bool List(std::vector<DdfFormat> &a_items) {
        if (m_depth >= kMaxFormatDepth)
            return false;
        ++m_depth;
        const bool parsed = Items(a_items);
        --m_depth;
        return parsed;
    }

  private:
    bool Items(std::vector<DdfFormat> &a_items) {
        int ignoredOpenings = 0;
        bool first = true;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == ')') {
                ++m_pos;
                if (ignoredOpenings == 0)
                    return !a_items.empty();
                --ignoredOpenings;
                continue;
            }
            if (c == ',') {
                ++m_pos;
                first = false;
                continue;
            }
            if (c == '(') {
                ++m_pos;
                if (first) {
                    DdfFormat group;
                    if (!List(group.children))
                        return false;
                    a_items.push_back(std::move(group));
                } else {
                    // A later '(' without a count: its items join this list.
                    ++ignoredOpenings;
                }
                first = false;
                continue;
            }
            if (std::isdigit(static_cast<unsigned char>(c))) {
                uint32_t count = 0;
                if (!Number(count) || count == 0 || m_pos >= m_text.size())
                    return false;
                DdfFormat item;
                if (m_text[m_pos] == '(') {
                    ++m_pos;
                    if (!List(item.children))
                        return false;
                } else if (!Elementary(item)) {
                    return false;
                }
                item.count = count;
                a_items.push_back(std::move(item));
                first = false;
                continue;
            }
            if (std::isalpha(static_cast<unsigned char>(c))) {
                DdfFormat item;
                if (!Elementary(item))
                    return false;
                a_items.push_back(std::move(item));
                first = false;
                continue;
            }
            ++m_pos; // blanks and other characters between items
        }
        return false;
    }

    bool Number(uint32_t &a_value) {
        uint64_t value = 0;
        const size_t start = m_pos;
        while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            value = value * 10 + static_cast<uint64_t>(m_text[m_pos] - '0');
            if (value > UINT32_MAX)
                return false;
            ++m_pos;
        }
        a_value = static_cast<uint32_t>(value);
        return m_pos > start;
    }

    // A type letter with an optional "(width)" or "(c)" delimiter.
    bool Elementary(DdfFormat &a_item) {
        if (!std::isalpha(static_cast<unsigned char>(m_text[m_pos])))
            return false;
        a_item.type = m_text[m_pos++];
        a_item.text = std::string(1, a_item.type);
        if (m_pos >= m_text.size() || m_text[m_pos] != '(')
            return true;
        if (m_pos + 2 < m_text.size() &&
            !std::isdigit(static_cast<unsigned char>(m_text[m_pos + 1])) &&
            m_text[m_pos + 2] == ')') {
            a_item.delimiter = m_text[m_pos + 1];
            a_item.text += std::string("(") + a_item.delimiter + ")";
            m_pos += 3;
            return true;
        }
        ++m_pos;
        if (!Number(a_item.width) || a_item.width == 0 || m_pos >= m_text.size() ||
            m_text[m_pos] != ')')
            return false;
        ++m_pos;
        a_item.text += '(';
        a_item.text += std::to_string(a_item.width);
        a_item.text += ')';
        return true;
    }

    std::string_view m_text;
    size_t m_pos = 0;
    int m_depth = 0; // lists open at m_pos
};

} // namespace

bool ddfParseFormats(std::string_view a_text, DdfFormat &a_root) {
    while (!a_text.empty() && a_text.front() == ' ')
        a_text.remove_prefix(1);
    while (!a_text.empty() && a_text.back() == ' ')
        a_text.remove_suffix(1);
    if (a_text.size() < 2 || a_text.front() != '(' || a_text.back() != ')')
        return false;
    a_root = DdfFormat();
    FormatParser parser(a_text.substr(1));
    return parser.List(a_root.children);
}

DdfFormatWalk::DdfFormatWalk(const DdfFormat *a_root) : m_root(a_root) {
    if (m_root)
        Push(m_root->children);
}

void DdfFormatWalk::Push(const std::vector<DdfFormat> &a_items) {
    m_stack.push_back({&a_items, 0, a_items.front().count});
}

const DdfFormat &DdfFormatWalk::Next() {
    // Every list holds at least one item (the parser refuses empty ones), so
    // each turn of this loop moves towards an elementary item.
    for (;;) {
        Frame &frame = m_stack.back();
        if (frame.index >= frame.items->size()) {
            if (m_stack.size() == 1) {
                // The outer list is used up: its cycle starts again in place.
                if (!m_cycle) {
                    m_cycle = m_root;
                    for (auto it = m_root->children.rbegin(); it != m_root->children.rend(); ++it)
                        if (it->IsGroup()) {
                            m_cycle = &*it;
                            break;
                        }
                }
                frame = {&m_cycle->children, 0, m_cycle->children.front().count};
                continue;
            }
            m_stack.pop_back();
            Frame &parent = m_stack.back();
            if (--parent.remaining > 0) {
                Push((*parent.items)[parent.index].children);
            } else if (++parent.index < parent.items->size()) {
                parent.remaining = (*parent.items)[parent.index].count;
            }
            continue;
        }
        const DdfFormat &item = (*frame.items)[frame.index];
        if (item.IsGroup()) {
            Push(item.children);
            continue;
        }
        if (--frame.remaining == 0 && ++frame.index < frame.items->size())
            frame.remaining = (*frame.items)[frame.index].count;
        return item;
    }
}
