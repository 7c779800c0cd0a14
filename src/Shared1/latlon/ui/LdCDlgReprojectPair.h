#pragma once

#include "Shared1/mfc/controls/DialogJUVL.h"

#include <memory>

class QCheckBox;

namespace zyl {

class LdCDlgProjection;

// Two projection pages side by side, the system the data are in on the
// left and the one they go to on the right; one page can be edited only
// after its "Set" box is ticked. OK refuses a global system on one side and
// a local one on the other.
class LdCDlgReprojectPair : public CDialogJUVL {
    Q_OBJECT
  public:
    ~LdCDlgReprojectPair() override;

    LdCDlgProjection &LeftPage() { return *m_left; }
    LdCDlgProjection &RightPage() { return *m_right; }

  protected:
    struct Layout {
        const char *templateName;
        const char *caption;
        const char *leftGroup;
        int leftGroupId;
        int leftPlaceholderId;
        const char *rightGroup;
        int rightGroupId;
        int rightPlaceholderId;
        const char *setText;
        int setId;
        // Which page waits for "Set".
        bool setOnLeft;
        const char *mixedRefusal;
    };
    LdCDlgReprojectPair(const Layout &a_layout, QWidget *a_parent);

    bool OnInitDialog() override;
    void OnOK() override;

  private:
    LdCDlgProjection &GuardedPage() { return m_layout.setOnLeft ? *m_left : *m_right; }

    Layout m_layout;
    std::unique_ptr<LdCDlgProjection> m_left;
    std::unique_ptr<LdCDlgProjection> m_right;
    QCheckBox *m_set;
};

// "Reproject Current": which system the project's data are in now and
// which they shall be in. The projection engine shows its own messages
// while it is open.
class LdCDlgReprojectCurrent : public LdCDlgReprojectPair {
    Q_OBJECT
  public:
    explicit LdCDlgReprojectCurrent(QWidget *a_parent);
    ~LdCDlgReprojectCurrent() override;
};

// "Reproject Object": which system one object is in, beside the project's.
class LdCDlgReprojectObject : public LdCDlgReprojectPair {
    Q_OBJECT
  public:
    LdCDlgReprojectObject(QWidget *a_parent, const char *a_templateName = "ZYL_REPROJECT_OBJECT");
};

} // namespace zyl
