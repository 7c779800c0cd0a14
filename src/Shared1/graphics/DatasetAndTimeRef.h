#pragma once
// What a display shows: a dataset and a time within it. A display keeps the
// reference it drew and rebuilds only when the current one differs.

#include <memory>

namespace zyl {

class EDataSet;

class DatasetAndTimeRef {
  public:
    struct impl {
        // Compared by the object it points to; two expired or empty
        // pointers count as the same.
        std::weak_ptr<EDataSet> dataset;
        bool flag = false;
        // 0 compares valueA, anything else valueB.
        int selector = 1;
        double valueA = 0.0;
        int intA = 0; // never compared
        double valueB = 0.0;
        int intB = 0; // never compared
    };

    DatasetAndTimeRef();
    // A copy has an implementation of its own.
    DatasetAndTimeRef(const DatasetAndTimeRef &other);
    DatasetAndTimeRef &operator=(const DatasetAndTimeRef &other);

    impl &Fields() { return *m_impl; }
    const impl &Fields() const { return *m_impl; }

    bool operator==(const DatasetAndTimeRef &other) const;
    bool operator!=(const DatasetAndTimeRef &other) const { return !(*this == other); }

  private:
    std::shared_ptr<impl> m_impl;
};

} // namespace zyl
