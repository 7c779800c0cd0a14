#pragma once

#include <memory>

namespace zyl {

// A plan segment with the z of both ends.
class ESegment {
  public:
    virtual ~ESegment() = default;
    double startX = 0, startY = 0, startZ = 0;
    double endX = 0, endY = 0, endZ = 0;
};

class ESegmentIter;

// What produces the segments of an iterator, one by one.
class ESegmentData {
  public:
    virtual ~ESegmentData() = default;
    // Fills the iterator's segment with the next one, or sets `done`.
    virtual void Advance(ESegmentIter &iterator) = 0;

    bool done = false;
};

// The current segment of a producer that the iterator owns.
class ESegmentIter : public ESegment {
  public:
    void SetData(std::unique_ptr<ESegmentData> a_data) { m_data = std::move(a_data); }
    // True without a producer.
    bool Done() const { return !m_data || m_data->done; }
    void Next() {
        if (!Done())
            m_data->Advance(*this);
    }

  private:
    std::unique_ptr<ESegmentData> m_data;
};

} // namespace zyl
