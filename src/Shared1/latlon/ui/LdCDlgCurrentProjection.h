#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <boost/signals2/connection.hpp>

#include <memory>

namespace zyl {

class LdCDlgProjection;

// "Display Projection": one projection page; OK warns when the chosen
// horizontal and vertical units disagree.
class LdCDlgCurrentProjection : public CDialogJUVL {
    Q_OBJECT
  public:
    LdCDlgCurrentProjection(bool a_allowLocal, bool a_allowGlobal, QWidget *a_parent);
    ~LdCDlgCurrentProjection() override;

    LdCDlgProjection &Page() { return *m_page; }

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    std::unique_ptr<LdCDlgProjection> m_page;
    bool m_changed = false;
    boost::signals2::scoped_connection m_connections[3];
};

} // namespace zyl
