#include "Shared1/mfc/grid/GridAxisSizes.h"

namespace zyl {

void CGridAxisSizes::Rebuild() {
    const int n = Count();
    m_tree.assign(std::size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        m_tree[i] += m_sizes[i - 1];
        const int parent = i + (i & -i);
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
}

void CGridAxisSizes::Set(int index, int size) {
    const std::int64_t delta = std::int64_t(size) - m_sizes[index];
    m_sizes[index] = size;
    for (int i = index + 1; i <= Count(); i += i & -i)
        m_tree[i] += delta;
}

void CGridAxisSizes::Resize(int count, int size) {
    m_sizes.resize(std::size_t(count), size);
    Rebuild();
}

void CGridAxisSizes::Insert(int index, int size) {
    m_sizes.insert(m_sizes.begin() + index, size);
    Rebuild();
}

void CGridAxisSizes::Erase(int index) {
    m_sizes.erase(m_sizes.begin() + index);
    Rebuild();
}

std::int64_t CGridAxisSizes::Offset(int index) const {
    std::int64_t sum = 0;
    for (int i = index; i > 0; i -= i & -i)
        sum += m_tree[i];
    return sum;
}

int CGridAxisSizes::IndexAt(std::int64_t position) const {
    if (position < 0)
        return 0;
    // Descend the tree for the last prefix not beyond position.
    int index = 0;
    int step = 1;
    while (step * 2 <= Count())
        step *= 2;
    std::int64_t remaining = position;
    for (; step > 0; step /= 2) {
        const int next = index + step;
        if (next <= Count() && m_tree[next] <= remaining) {
            index = next;
            remaining -= m_tree[next];
        }
    }
    return index;
}

} // namespace zyl
