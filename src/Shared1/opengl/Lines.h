#pragma once

#include "Shared1/opengl/Base_Object.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace zyl::vtx_arr {

// Line work over the attached storage: segments (index pairs) drawn with one
// glDrawElements call, and line strips, which it can build by chaining the
// segments that share end points.
class Lines : public Base_Object {
  public:
    struct Segment {
        std::uint32_t first = 0, second = 0;
    };
    static_assert(sizeof(Segment) == 8, "the segments are glDrawElements' index array");

    class impl {
      public:
        // Reserve, AddSegment, AddPolyline and AddPolygon throw bad_alloc when
        // storage fails; segments added before stay.
        void Reserve(std::size_t count);
        // Fewer than two indices throw bad_line.
        void AddPolyline(const std::vector<std::uint32_t> &indices);
        void AddStrip(const std::deque<std::int32_t> &indices);
        // Fewer than three indices throw bad_line; the ring is closed.
        void AddPolygon(const std::vector<std::uint32_t> &indices);
        // Stored with the smaller index first.
        void AddSegment(std::pair<std::uint32_t, std::uint32_t> segment);
        void Draw();
        void Clear();
        void ShrinkToFit() { m_segments.shrink_to_fit(); }
        // Joins the segments into strips; the segments stay. A vertex where
        // three or more segments meet ends one strip and starts another; a
        // strip whose ends meet is closed, its first index repeated last.
        void BuildStrips();

        const std::vector<Segment> &Segments() const { return m_segments; }
        const std::vector<std::vector<std::int32_t>> &Strips() const { return m_strips; }

      private:
        std::vector<Segment> m_segments;
        std::int32_t m_largestIndex = 0;
        std::vector<std::vector<std::int32_t>> m_strips;
    };

    Lines() : m_impl(std::make_unique<impl>()) {}
    void Draw(int mode) override;
    impl &Impl() { return *m_impl; }

  private:
    std::unique_ptr<impl> m_impl;
};

// A contiguous run of the stored vertices drawn as points, optionally in
// chunks of 9000 with a flush after each.
class OrderPoints : public Base_Object {
  public:
    struct Range {
        bool enabled = false;
        bool chunked = false;
        std::int32_t first = 0;
        // Inclusive.
        std::int32_t last = 0;
    };

    void Draw(int mode) override;
    void SetChunked(bool chunked) { m_range.chunked = chunked; }
    Range &GetRange() { return m_range; }

  private:
    Range m_range;
};

} // namespace zyl::vtx_arr
