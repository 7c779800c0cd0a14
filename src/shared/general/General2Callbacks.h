#pragma once

#include "shared/general/GeneralCallbacks.h"
#include "shared/mfc/EGraphicsWindowRefreshPauser.h"

namespace zyl::general2 {

// The program's bracket: graphics redraws wait while a message is shown.
class MessageBeginEnd : public general::MessageBeginEnd {
  public:
    MessageBeginEnd();

  private:
    EGraphicsWindowRefreshPauser m_pauser;
};

// The program's callbacks object of the message routines.
class Callbacks : public general::Callbacks {
  public:
    std::shared_ptr<general::MessageBeginEnd> NewMessageBeginEnd() override;

    // Installs a new object unless the message routines already have one.
    static void Install();
};

} // namespace zyl::general2
