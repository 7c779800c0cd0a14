#include "shared/atttable/ColAtt.h"

#include "Shared1/util/Random15.h"
#include "shared/xyseries/xySeries.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <map>
#include <mutex>
#include <type_traits>
#include <unordered_map>

namespace zyl {

struct EColAtt::impl {
    CString name;
    int type = COLATTINT;
    int sheetKind = -1;
    bool series = false;
    boost::shared_ptr<EColDefault> def;
    std::vector<int> ints;
    std::vector<double> doubles;
    std::vector<CString> texts;
    std::vector<unsigned char> bools;
    std::vector<std::string> options;
    bool indexing = false;
    std::unordered_map<int, int> intIndex;
    std::map<double, int> doubleIndex;
    std::map<CString, int> textIndex;
};

namespace {

using ColImpl = EColAtt::impl;

// Bools are kept as bytes; the other three types are their own storage.
template <class T> struct ColKind;
template <> struct ColKind<int> {
    static constexpr int code = COLATTINT;
    static constexpr bool indexed = true;
    template <class I> static auto &Values(I &c) { return c.ints; }
    template <class I> static auto &Index(I &c) { return c.intIndex; }
};
template <> struct ColKind<double> {
    static constexpr int code = COLATTDBL;
    static constexpr bool indexed = true;
    template <class I> static auto &Values(I &c) { return c.doubles; }
    template <class I> static auto &Index(I &c) { return c.doubleIndex; }
};
template <> struct ColKind<CString> {
    static constexpr int code = COLATTSTR;
    static constexpr bool indexed = true;
    template <class I> static auto &Values(I &c) { return c.texts; }
    template <class I> static auto &Index(I &c) { return c.textIndex; }
};
template <> struct ColKind<unsigned char> {
    static constexpr int code = COLATTBOOL;
    static constexpr bool indexed = false;
    template <class I> static auto &Values(I &c) { return c.bools; }
};

template <class T> using ColTag = std::type_identity<T>;

// Calls a_visit with the tag of the column's value type; false for a type
// code outside the four.
template <class F> bool ColVisit(int a_type, F &&a_visit) {
    switch (a_type) {
    case COLATTINT:
        return a_visit(ColTag<int>{});
    case COLATTDBL:
        return a_visit(ColTag<double>{});
    case COLATTSTR:
        return a_visit(ColTag<CString>{});
    case COLATTBOOL:
        return a_visit(ColTag<unsigned char>{});
    default:
        return false;
    }
}

// NaN has no place in an ordered map and is never a key.
template <class T> bool ColIsKeyable(const T &a_value) {
    if constexpr (std::is_same_v<T, double>)
        return !std::isnan(a_value);
    else
        return true;
}

template <class T> void ColEnterKey(ColImpl &a_col, const T &a_value, int a_row) {
    if constexpr (ColKind<T>::indexed) {
        if (ColIsKeyable(a_value))
            ColKind<T>::Index(a_col).emplace(a_value, a_row);
    }
}

template <class T> void ColRemoveKey(ColImpl &a_col, const T &a_value) {
    if constexpr (ColKind<T>::indexed) {
        if (ColIsKeyable(a_value))
            ColKind<T>::Index(a_col).erase(a_value);
    }
}

template <class T> bool ColHasKey(const ColImpl &a_col, const T &a_value) {
    if constexpr (ColKind<T>::indexed)
        return ColIsKeyable(a_value) && ColKind<T>::Index(a_col).count(a_value) > 0;
    else
        return false;
}

// Rows at or above a_from move by a_delta.
template <class T> void ColShiftKeyRows(ColImpl &a_col, int a_from, int a_delta) {
    if constexpr (ColKind<T>::indexed) {
        for (auto &entry : ColKind<T>::Index(a_col))
            if (entry.second >= a_from)
                entry.second += a_delta;
    }
}

// A repeated int names its first row, a repeated double or text its last.
template <class T> void ColRebuildKeys(ColImpl &a_col) {
    if constexpr (ColKind<T>::indexed) {
        auto &index = ColKind<T>::Index(a_col);
        index.clear();
        const auto &values = ColKind<T>::Values(a_col);
        for (int row = 0; row < static_cast<int>(values.size()); ++row) {
            if (!ColIsKeyable(values[row]))
                continue;
            if constexpr (std::is_same_v<T, int>)
                index.emplace(values[row], row);
            else
                index[values[row]] = row;
        }
    }
}

template <class T> T ColDefaultValue(const ColImpl &a_col) {
    if constexpr (std::is_same_v<T, int>) {
        int value = a_col.series ? -1 : 0;
        if (a_col.def)
            a_col.def->GetInt(value);
        return value;
    } else if constexpr (std::is_same_v<T, double>) {
        double value = 0.0;
        if (a_col.def)
            a_col.def->GetDouble(value);
        return value;
    } else if constexpr (std::is_same_v<T, CString>) {
        CString value;
        if (a_col.def)
            a_col.def->GetCString(value);
        return value;
    } else {
        bool value = false;
        if (a_col.def)
            a_col.def->GetBool(value);
        return value ? 1 : 0;
    }
}

template <class T> T ColDrawCandidate(int a_number) {
    if constexpr (std::is_same_v<T, double>)
        return static_cast<double>(a_number);
    else if constexpr (std::is_same_v<T, CString>)
        return CString(std::to_string(a_number));
    else
        return a_number;
}

// The first value past the largest key, a number in the draw's own form.
template <class T> T ColValueAboveKeys(const ColImpl &a_col) {
    if constexpr (std::is_same_v<T, int>) {
        int largest = INT_MIN;
        for (const auto &entry : a_col.intIndex)
            largest = std::max(largest, entry.first);
        if (largest < INT_MAX)
            return largest + 1;
        int value = 0;
        while (ColHasKey(a_col, value))
            ++value;
        return value;
    } else if constexpr (std::is_same_v<T, double>) {
        const double value = std::floor(a_col.doubleIndex.rbegin()->first) + 1.0;
        if (std::isfinite(value) && !ColHasKey(a_col, value))
            return value;
        double other = 0.0;
        while (ColHasKey(a_col, other))
            other += 1.0;
        return other;
    } else {
        // Only keys made of decimal digits can meet a drawn text.
        unsigned long long largest = 0;
        bool any = false;
        for (const auto &entry : a_col.textIndex) {
            const std::string_view text = entry.first.View();
            unsigned long long number = 0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), number);
            if (!text.empty() && error == std::errc() && end == text.data() + text.size() &&
                text.front() != '+' && text.front() != '-' && number < ULLONG_MAX) {
                largest = std::max(largest, number);
                any = true;
            }
        }
        return CString(std::to_string(any ? largest + 1 : 0));
    }
}

// A bounded number of draws keeps the search finite when the generator's
// 32768 values are all taken.
constexpr int kColUniqueDraws = 64;

template <class T> T ColDrawUniqueValue(const ColImpl &a_col) {
    static std::once_flag seeded;
    std::call_once(seeded,
                   [] { zyl::util::SeedRand15(static_cast<unsigned>(std::time(nullptr))); });
    for (int draw = 0; draw < kColUniqueDraws; ++draw) {
        T candidate = ColDrawCandidate<T>(zyl::util::Rand15());
        if (!ColHasKey(a_col, candidate))
            return candidate;
    }
    return ColValueAboveKeys<T>(a_col);
}

template <class T> T ColNewCellValue(const ColImpl &a_col) {
    T value = ColDefaultValue<T>(a_col);
    if constexpr (ColKind<T>::indexed) {
        if (a_col.indexing && ColHasKey(a_col, value))
            value = ColDrawUniqueValue<T>(a_col);
    }
    return value;
}

template <class T> bool ColGet(const ColImpl &a_col, int a_row, T &a_value) {
    const auto &values = ColKind<T>::Values(a_col);
    if (a_col.type != ColKind<T>::code || a_row < 0 || a_row >= static_cast<int>(values.size()))
        return false;
    a_value = values[a_row];
    return true;
}

template <class T> bool ColSet(ColImpl &a_col, int a_row, const T &a_value) {
    auto &values = ColKind<T>::Values(a_col);
    if (a_col.type != ColKind<T>::code || a_row < 0 || a_row >= static_cast<int>(values.size()))
        return false;
    if (a_col.indexing && !(values[a_row] == a_value))
        ColRemoveKey(a_col, values[a_row]);
    values[a_row] = a_value;
    if (a_col.indexing)
        ColEnterKey(a_col, a_value, a_row);
    return true;
}

template <class T> void ColAppend(ColImpl &a_col, const std::vector<T> &a_values) {
    if (a_col.type != ColKind<T>::code)
        return;
    auto &values = ColKind<T>::Values(a_col);
    values.reserve(values.size() + a_values.size());
    for (const T &value : a_values) {
        values.push_back(value);
        if (a_col.indexing)
            ColEnterKey(a_col, value, static_cast<int>(values.size()) - 1);
    }
}

template <class T> bool ColFill(ColImpl &a_col, const T &a_value) {
    if (a_col.type != ColKind<T>::code)
        return false;
    auto &values = ColKind<T>::Values(a_col);
    std::fill(values.begin(), values.end(), a_value);
    if (a_col.indexing)
        ColRebuildKeys<T>(a_col);
    return true;
}

template <class T> bool ColReplace(ColImpl &a_col, const std::vector<T> &a_values) {
    auto &values = ColKind<T>::Values(a_col);
    if (a_col.type != ColKind<T>::code || a_values.size() != values.size())
        return false;
    values = a_values;
    if (a_col.indexing)
        ColRebuildKeys<T>(a_col);
    return true;
}

template <class T> bool ColCopyAll(const ColImpl &a_col, std::vector<T> &a_values) {
    if (a_col.type != ColKind<T>::code)
        return false;
    a_values = ColKind<T>::Values(a_col);
    return true;
}

template <class T> int ColFindKey(const ColImpl &a_col, const T &a_key) {
    if (a_col.type != ColKind<T>::code || !ColIsKeyable(a_key))
        return -1;
    const auto &index = ColKind<T>::Index(a_col);
    const auto found = index.find(a_key);
    return found == index.end() ? -1 : found->second;
}

// A total order: NaN after every number, so that sorting stays defined.
template <class T> bool ColValueLess(const T &a_left, const T &a_right) {
    if constexpr (std::is_same_v<T, double>) {
        if (std::isnan(a_left) || std::isnan(a_right))
            return !std::isnan(a_left) && std::isnan(a_right);
        return a_left < a_right;
    } else if constexpr (std::is_same_v<T, CString>) {
        return a_left.View() < a_right.View();
    } else {
        return a_left < a_right;
    }
}

} // namespace

EColAtt::EColAtt(const std::string &a_name, int a_type, int a_sheetKind, bool a_series,
                 const boost::shared_ptr<EColDefault> &a_default)
    : m_impl(boost::make_shared<impl>()) {
    m_impl->name = CString(a_name);
    m_impl->type = a_type;
    m_impl->sheetKind = a_sheetKind;
    m_impl->series = a_series;
    m_impl->def = a_default;
    if (!a_default)
        MakeStandardDefault();
}

EColAtt::EColAtt(const EColAtt &a_other) : m_impl(boost::make_shared<impl>(*a_other.m_impl)) {
    m_impl->def = a_other.m_impl->def ? a_other.m_impl->def->Clone() : nullptr;
}

EColAtt::EColAtt(EColAtt &&a_other) noexcept = default;

EColAtt &EColAtt::operator=(const EColAtt &a_other) {
    if (this != &a_other)
        *this = EColAtt(a_other);
    return *this;
}

EColAtt &EColAtt::operator=(EColAtt &&a_other) noexcept {
    m_impl.swap(a_other.m_impl);
    return *this;
}

EColAtt::~EColAtt() = default;

CString EColAtt::GetName() const { return m_impl->name; }
std::string EColAtt::GetNameString() const { return m_impl->name.ToStdString(); }
void EColAtt::SetName(const CString &a_name) { m_impl->name = a_name; }
int EColAtt::GetType() const { return m_impl->type; }
int EColAtt::GetSheetKind() const { return m_impl->sheetKind; }
bool EColAtt::IsSeries() const { return m_impl->series; }

int EColAtt::GetNumData() const {
    int count = 0;
    ColVisit(m_impl->type, [&](auto a_tag) {
        using T = typename decltype(a_tag)::type;
        count = static_cast<int>(ColKind<T>::Values(*m_impl).size());
        return true;
    });
    return count;
}

std::vector<std::string> EColAtt::GetOptions() const { return m_impl->options; }
void EColAtt::SetOptions(const std::vector<std::string> &a_options) { m_impl->options = a_options; }

boost::shared_ptr<EColDefault> EColAtt::GetDefault() const { return m_impl->def; }
void EColAtt::SetDefault(const boost::shared_ptr<EColDefault> &a_default) {
    m_impl->def = a_default;
}

void EColAtt::SetDefaultInt(int a_value) {
    if (m_impl->type == COLATTINT)
        m_impl->def = boost::make_shared<EColDefaultConstantInt>(a_value);
}

void EColAtt::SetDefaultDouble(double a_value) {
    if (m_impl->type == COLATTDBL)
        m_impl->def = boost::make_shared<EColDefaultConstantDouble>(a_value);
}

void EColAtt::SetDefaultText(const char *a_value) {
    if (m_impl->type == COLATTSTR)
        m_impl->def = boost::make_shared<EColDefaultConstantCString>(CString(a_value));
}

void EColAtt::SetDefaultBool(bool a_value) {
    if (m_impl->type == COLATTBOOL)
        m_impl->def = boost::make_shared<EColDefaultConstantBool>(a_value);
}

void EColAtt::MakeStandardDefault() {
    switch (m_impl->type) {
    case COLATTINT:
        m_impl->def = boost::make_shared<EColDefaultConstantInt>(m_impl->series ? -1 : 0);
        break;
    case COLATTDBL:
        m_impl->def = boost::make_shared<EColDefaultConstantDouble>(0.0);
        break;
    case COLATTSTR:
        m_impl->def = boost::make_shared<EColDefaultConstantCString>(CString());
        break;
    case COLATTBOOL:
        m_impl->def = boost::make_shared<EColDefaultConstantBool>(false);
        break;
    default:
        break;
    }
}

void EColAtt::SetNumData(int a_count) {
    const auto count = static_cast<size_t>(std::max(a_count, 0));
    ColVisit(m_impl->type, [&](auto a_tag) {
        using T = typename decltype(a_tag)::type;
        auto &values = ColKind<T>::Values(*m_impl);
        if (values.size() == count)
            return true;
        values.resize(count, ColNewCellValue<T>(*m_impl));
        if (m_impl->indexing)
            ColRebuildKeys<T>(*m_impl);
        return true;
    });
}

bool EColAtt::GetData(int a_row, int &a_value) const { return ColGet(*m_impl, a_row, a_value); }
bool EColAtt::GetData(int a_row, double &a_value) const { return ColGet(*m_impl, a_row, a_value); }
bool EColAtt::GetData(int a_row, CString &a_value) const { return ColGet(*m_impl, a_row, a_value); }

bool EColAtt::GetData(int a_row, bool &a_value) const {
    unsigned char byte = 0;
    if (!ColGet(*m_impl, a_row, byte))
        return false;
    a_value = byte != 0;
    return true;
}

bool EColAtt::SetData(int a_row, int a_value) { return ColSet(*m_impl, a_row, a_value); }
bool EColAtt::SetData(int a_row, double a_value) { return ColSet(*m_impl, a_row, a_value); }
bool EColAtt::SetData(int a_row, const char *a_value) {
    return ColSet(*m_impl, a_row, CString(a_value));
}

void EColAtt::AddData(int a_value) { ColAppend(*m_impl, std::vector<int>{a_value}); }
void EColAtt::AddData(double a_value) { ColAppend(*m_impl, std::vector<double>{a_value}); }
void EColAtt::AddData(const CString &a_value) { ColAppend(*m_impl, std::vector<CString>{a_value}); }
void EColAtt::AddData(const std::vector<int> &a_values) { ColAppend(*m_impl, a_values); }
void EColAtt::AddData(const std::vector<double> &a_values) { ColAppend(*m_impl, a_values); }
void EColAtt::AddData(const std::vector<CString> &a_values) { ColAppend(*m_impl, a_values); }
void EColAtt::AddData(const std::vector<unsigned char> &a_values) { ColAppend(*m_impl, a_values); }

void EColAtt::AppendDefaultValue() {
    ColVisit(m_impl->type, [&](auto a_tag) {
        using T = typename decltype(a_tag)::type;
        auto &values = ColKind<T>::Values(*m_impl);
        values.push_back(ColNewCellValue<T>(*m_impl));
        if (m_impl->indexing)
            ColEnterKey(*m_impl, values.back(), static_cast<int>(values.size()) - 1);
        return true;
    });
}

void EColAtt::AddRows(int a_count) {
    if (!m_impl->def)
        MakeStandardDefault();
    if (a_count <= 0)
        return;
    ColVisit(m_impl->type, [&](auto a_tag) {
        using T = typename decltype(a_tag)::type;
        auto &values = ColKind<T>::Values(*m_impl);
        values.insert(values.end(), static_cast<size_t>(a_count), ColDefaultValue<T>(*m_impl));
        if (m_impl->indexing)
            ColEnterKey(*m_impl, values.back(), static_cast<int>(values.size()) - 1);
        return true;
    });
}

bool EColAtt::DeleteRows(int a_first, int a_last) {
    const int last = a_last == -1 ? a_first : a_last;
    return ColVisit(m_impl->type, [&](auto a_tag) {
        using T = typename decltype(a_tag)::type;
        auto &values = ColKind<T>::Values(*m_impl);
        const int size = static_cast<int>(values.size());
        if (a_first < 0 || a_first >= size || last < a_first || last >= size)
            return false;
        if (m_impl->indexing) {
            for (int row = a_first; row <= last; ++row)
                ColRemoveKey(*m_impl, values[row]);
            ColShiftKeyRows<T>(*m_impl, last + 1, -(last - a_first + 1));
        }
        values.erase(values.begin() + a_first, values.begin() + last + 1);
        return true;
    });
}

void EColAtt::DeleteAllRows() {
    m_impl->ints.clear();
    m_impl->doubles.clear();
    m_impl->texts.clear();
    m_impl->bools.clear();
    if (m_impl->indexing)
        DropIndex();
}

bool EColAtt::Fill(int a_value) { return ColFill(*m_impl, a_value); }
bool EColAtt::Fill(double a_value) { return ColFill(*m_impl, a_value); }
bool EColAtt::Fill(const CString &a_value) { return ColFill(*m_impl, a_value); }
bool EColAtt::SetAllData(const std::vector<int> &a_values) { return ColReplace(*m_impl, a_values); }
bool EColAtt::SetAllData(const std::vector<double> &a_values) {
    return ColReplace(*m_impl, a_values);
}
bool EColAtt::SetAllData(const std::vector<CString> &a_values) {
    return ColReplace(*m_impl, a_values);
}
bool EColAtt::SetAllData(const std::vector<unsigned char> &a_values) {
    return ColReplace(*m_impl, a_values);
}
bool EColAtt::GetAllData(std::vector<int> &a_values) const { return ColCopyAll(*m_impl, a_values); }
bool EColAtt::GetAllData(std::vector<double> &a_values) const {
    return ColCopyAll(*m_impl, a_values);
}
bool EColAtt::GetAllData(std::vector<CString> &a_values) const {
    return ColCopyAll(*m_impl, a_values);
}
bool EColAtt::GetAllData(std::vector<unsigned char> &a_values) const {
    return ColCopyAll(*m_impl, a_values);
}

bool EColAtt::CopyValueTo(int a_row, EColAtt &a_destination, int a_destinationRow) const {
    impl &destination = *a_destination.m_impl;
    if (!(m_impl->name == destination.name) || m_impl->type != destination.type)
        return false;
    return ColVisit(m_impl->type, [&](auto a_tag) {
        using T = typename decltype(a_tag)::type;
        T value{};
        if (!ColGet(*m_impl, a_row, value))
            return false;
        if constexpr (std::is_same_v<T, int>) {
            if (m_impl->series)
                value = xyCopyCurve(value);
        }
        return ColSet(destination, a_destinationRow, value);
    });
}

bool EColAtt::CopyValuesTo(EColAtt &a_destination) const {
    impl &destination = *a_destination.m_impl;
    if (m_impl->type != destination.type)
        return false;
    if (&destination == m_impl.get())
        return true;
    destination.ints = m_impl->ints;
    destination.doubles = m_impl->doubles;
    destination.texts = m_impl->texts;
    destination.bools = m_impl->bools;
    if (destination.indexing) {
        if (m_impl->indexing) {
            destination.intIndex = m_impl->intIndex;
            destination.doubleIndex = m_impl->doubleIndex;
            destination.textIndex = m_impl->textIndex;
        } else {
            a_destination.RebuildIndex();
        }
    }
    return true;
}

bool EColAtt::operator==(const EColAtt &a_other) const {
    return ColVisit(m_impl->type, [&](auto a_tag) {
        using T = typename decltype(a_tag)::type;
        return ColKind<T>::Values(*m_impl) == ColKind<T>::Values(*a_other.m_impl);
    });
}

std::vector<int> EColAtt::GetSortedOrder() const {
    std::vector<int> order;
    ColVisit(m_impl->type, [&](auto a_tag) {
        using T = typename decltype(a_tag)::type;
        const auto &values = ColKind<T>::Values(*m_impl);
        if constexpr (std::is_same_v<T, CString>) {
            order.resize(values.size());
            for (size_t row = 0; row < order.size(); ++row)
                order[row] = static_cast<int>(row);
            std::stable_sort(order.begin(), order.end(), [&](int a_left, int a_right) {
                return ColValueLess(values[a_left], values[a_right]);
            });
        } else {
            // Sorting (value, row) pairs by both is stable and keeps the
            // values next to their rows.
            std::vector<std::pair<T, int>> pairs(values.size());
            for (size_t row = 0; row < pairs.size(); ++row)
                pairs[row] = {values[row], static_cast<int>(row)};
            std::sort(pairs.begin(), pairs.end(), [](const auto &a_left, const auto &a_right) {
                if (ColValueLess(a_left.first, a_right.first))
                    return true;
                if (ColValueLess(a_right.first, a_left.first))
                    return false;
                return a_left.second < a_right.second;
            });
            order.resize(pairs.size());
            for (size_t k = 0; k < pairs.size(); ++k)
                order[k] = pairs[k].second;
        }
        return true;
    });
    return order;
}

bool EColAtt::CopyRowsByMap(EColAtt &a_destination, const std::vector<int> &a_newToOld) const {
    impl &destination = *a_destination.m_impl;
    if (destination.type != m_impl->type)
        return false;
    bool complete = true;
    ColVisit(m_impl->type, [&](auto a_tag) {
        using T = typename decltype(a_tag)::type;
        // A copy, since the destination may be this column.
        const std::vector<T> source = ColKind<T>::Values(*m_impl);
        auto &values = ColKind<T>::Values(destination);
        values.assign(a_newToOld.size(), T{});
        for (size_t row = 0; row < a_newToOld.size(); ++row) {
            const int old = a_newToOld[row];
            if (old < 0 || old >= static_cast<int>(source.size())) {
                complete = false;
                break;
            }
            values[row] = source[static_cast<size_t>(old)];
        }
        return true;
    });
    if (destination.indexing)
        a_destination.RebuildIndex();
    return complete;
}

bool EColAtt::GetIndexing() const { return m_impl->indexing; }

void EColAtt::SetIndexing(bool a_on) {
    if (a_on == m_impl->indexing)
        return;
    if (a_on)
        RebuildIndex();
    else
        DropIndex();
    m_impl->indexing = a_on;
}

bool EColAtt::IsIndexed() const {
    switch (m_impl->type) {
    case COLATTINT:
        return !m_impl->intIndex.empty();
    case COLATTDBL:
        return !m_impl->doubleIndex.empty();
    case COLATTSTR:
        return !m_impl->textIndex.empty();
    default:
        return false;
    }
}

void EColAtt::RebuildIndex() {
    ColVisit(m_impl->type, [&](auto a_tag) {
        ColRebuildKeys<typename decltype(a_tag)::type>(*m_impl);
        return true;
    });
}

void EColAtt::DropIndex() {
    m_impl->intIndex.clear();
    m_impl->doubleIndex.clear();
    m_impl->textIndex.clear();
}

bool EColAtt::InsertDefaultValue(int a_position) {
    return ColVisit(m_impl->type, [&](auto a_tag) {
        using T = typename decltype(a_tag)::type;
        auto &values = ColKind<T>::Values(*m_impl);
        if (a_position < 0 || a_position > static_cast<int>(values.size()))
            return false;
        const T value = ColNewCellValue<T>(*m_impl);
        if (m_impl->indexing)
            ColShiftKeyRows<T>(*m_impl, a_position, 1);
        values.insert(values.begin() + a_position, value);
        if (m_impl->indexing)
            ColEnterKey(*m_impl, value, a_position);
        return true;
    });
}

int EColAtt::GetRowFromKey(int a_key) const { return ColFindKey(*m_impl, a_key); }
int EColAtt::GetRowFromKey(double a_key) const { return ColFindKey(*m_impl, a_key); }
int EColAtt::GetRowFromKey(const CString &a_key) const { return ColFindKey(*m_impl, a_key); }

} // namespace zyl
