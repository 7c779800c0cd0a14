#pragma once
// Program-wide display attributes a test changes, put back as they were when
// it ends.
#include "Shared1/graphics/displayattribute.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace yvd_test {

class SavedDisplayAttributes {
  public:
    SavedDisplayAttributes(std::initializer_list<zyl::displayattribute *> attributes) {
        for (zyl::displayattribute *attribute : attributes)
            m_saved.emplace_back(attribute, *attribute);
    }
    ~SavedDisplayAttributes() {
        for (auto &[attribute, value] : m_saved)
            *attribute = value;
    }
    SavedDisplayAttributes(const SavedDisplayAttributes &) = delete;
    SavedDisplayAttributes &operator=(const SavedDisplayAttributes &) = delete;

  private:
    std::vector<std::pair<zyl::displayattribute *, zyl::displayattribute>> m_saved;
};

} // namespace yvd_test
