#include "Shared1/opengl/Lines.h"

#include "Shared1/opengl/VertexArrayExceptions.h"

#include <GL/gl.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace zyl::vtx_arr {

namespace {

template <typename Action> void StoreOrThrowVertexArrayError(Action action) {
    try {
        action();
    } catch (const std::bad_alloc &) {
        throw excpts::bad_alloc();
    } catch (const std::length_error &) {
        throw excpts::bad_alloc();
    }
}

// Chains segments into strips: each end vertex names the strip ending there.
class StripBuilder {
  public:
    explicit StripBuilder(std::size_t vertexCount) : m_endingAt(vertexCount, kNone) {}

    void Add(std::int32_t a, std::int32_t b) {
        if (m_endingAt[a] != kNone)
            Extend(m_endingAt[a], a, b);
        else if (m_endingAt[b] != kNone)
            Extend(m_endingAt[b], b, a);
        else
            Start(a, b);
    }

    template <typename Sink> void ForEachStrip(Sink sink) const {
        for (const std::int32_t slot : m_order)
            if (slot != kNone)
                sink(m_strips[slot]);
    }

  private:
    static constexpr std::int32_t kNone = -1;

    void Start(std::int32_t a, std::int32_t b) {
        std::int32_t slot;
        if (!m_spare.empty()) {
            slot = m_spare.back();
            m_spare.pop_back();
        } else {
            slot = static_cast<std::int32_t>(m_strips.size());
            m_strips.emplace_back();
            m_orderOf.push_back(kNone);
        }
        m_strips[slot] = {a, b};
        m_orderOf[slot] = static_cast<std::int32_t>(m_order.size());
        m_order.push_back(slot);
        m_endingAt[a] = m_endingAt[b] = slot;
    }

    void Extend(std::int32_t strip, std::int32_t end, std::int32_t other) {
        std::deque<std::int32_t> joined{other};
        std::int32_t farEnd = other;
        const std::int32_t merged = m_endingAt[other];
        if (merged != kNone && merged != strip) {
            m_endingAt[other] = kNone;
            joined = std::move(m_strips[merged]);
            m_strips[merged].clear();
            if (joined.front() != other)
                std::reverse(joined.begin(), joined.end());
            farEnd = joined.back();
            m_order[m_orderOf[merged]] = kNone;
            m_spare.push_back(merged);
        }
        std::deque<std::int32_t> &s = m_strips[strip];
        if (s.front() == end)
            for (const std::int32_t index : joined)
                s.push_front(index);
        else
            s.insert(s.end(), joined.begin(), joined.end());
        m_endingAt[farEnd] = strip;
        if (s.front() != end && s.back() != end && m_endingAt[end] == strip)
            m_endingAt[end] = kNone;
    }

    std::vector<std::int32_t> m_endingAt;
    std::vector<std::deque<std::int32_t>> m_strips;
    std::vector<std::int32_t> m_orderOf;
    std::vector<std::int32_t> m_order;
    std::vector<std::int32_t> m_spare;
};

} // namespace

void Lines::impl::Reserve(std::size_t count) {
    StoreOrThrowVertexArrayError([&] { m_segments.reserve(count); });
}

void Lines::impl::AddSegment(std::pair<std::uint32_t, std::uint32_t> segment) {
    if (segment.second < segment.first)
        std::swap(segment.first, segment.second);
    m_largestIndex = std::max({m_largestIndex, static_cast<std::int32_t>(segment.first),
                               static_cast<std::int32_t>(segment.second)});
    StoreOrThrowVertexArrayError([&] { m_segments.push_back({segment.first, segment.second}); });
}

void Lines::impl::AddPolyline(const std::vector<std::uint32_t> &indices) {
    if (indices.size() < 2)
        throw excpts::bad_line();
    for (std::size_t i = 0; i + 1 < indices.size(); ++i)
        AddSegment({indices[i], indices[i + 1]});
}

void Lines::impl::AddPolygon(const std::vector<std::uint32_t> &indices) {
    if (indices.size() < 3)
        throw excpts::bad_line();
    AddPolyline(indices);
    AddSegment({indices.back(), indices.front()});
}

void Lines::impl::AddStrip(const std::deque<std::int32_t> &indices) {
    if (!indices.empty())
        StoreOrThrowVertexArrayError(
            [&] { m_strips.emplace_back(indices.begin(), indices.end()); });
}

void Lines::impl::Draw() {
    if (!m_segments.empty())
        glDrawElements(GL_LINES, static_cast<GLsizei>(2 * m_segments.size()), GL_UNSIGNED_INT,
                       m_segments.data());
    for (const auto &strip : m_strips)
        glDrawElements(GL_LINE_STRIP, static_cast<GLsizei>(strip.size()), GL_UNSIGNED_INT,
                       strip.data());
}

void Lines::impl::Clear() {
    m_segments.clear();
    m_largestIndex = 0;
    m_strips.clear();
    ShrinkToFit();
}

void Lines::impl::BuildStrips() {
    if (m_largestIndex < 1 || m_segments.empty())
        return;
    StripBuilder builder(static_cast<std::size_t>(m_largestIndex) + 1);
    for (const Segment &segment : m_segments)
        builder.Add(static_cast<std::int32_t>(segment.first),
                    static_cast<std::int32_t>(segment.second));
    builder.ForEachStrip([this](const std::deque<std::int32_t> &strip) { AddStrip(strip); });
}

void Lines::Draw(int mode) {
    const std::shared_ptr<ArrayBase> array = m_array;
    if (!array)
        return;
    array->BeginDraw(mode);
    m_impl->Draw();
    array->EndDraw();
}

void OrderPoints::Draw(int mode) {
    const std::shared_ptr<ArrayBase> array = m_array;
    if (!array)
        return;
    array->BeginDraw(mode);
    if (m_range.enabled) {
        std::int32_t first = m_range.first;
        std::int32_t remaining = m_range.last - m_range.first + 1;
        if (!m_range.chunked) {
            glDrawArrays(GL_POINTS, first, remaining);
        } else {
            constexpr std::int32_t chunk = 9000;
            glFlush();
            while (remaining > 0) {
                glDrawArrays(GL_POINTS, first, std::min(remaining, chunk));
                glFlush();
                first += chunk;
                remaining -= chunk;
            }
        }
    }
    array->EndDraw();
}

} // namespace zyl::vtx_arr
