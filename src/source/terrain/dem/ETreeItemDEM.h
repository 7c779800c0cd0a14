#pragma once

#include <memory>
#include <string>

namespace zyl {

namespace dem {
class demrecord;
}

// The project-explorer item of a DEM, in the form the DEM list needs until
// the explorer's own item classes arrive: it shares its DEM and keeps the
// name, check and active states the explorer shows.
class ETreeItemDEM {
  public:
    explicit ETreeItemDEM(std::shared_ptr<dem::demrecord> a_dem) : m_dem(std::move(a_dem)) {}

    const std::shared_ptr<dem::demrecord> &Dem() const { return m_dem; }
    const std::string &Name() const { return m_name; }
    void SetName(const std::string &a_name) { m_name = a_name; }
    bool IsChecked() const { return m_checked; }
    void SetChecked(bool a_checked) { m_checked = a_checked; }
    bool IsActive() const { return m_active; }
    void SetActive(bool a_active) { m_active = a_active; }

  private:
    std::shared_ptr<dem::demrecord> m_dem;
    std::string m_name;
    bool m_checked = true;
    bool m_active = false;
};

} // namespace zyl
