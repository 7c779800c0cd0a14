#pragma once

#include "Shared1/latlon/LaLatlon.h"

// The application's answers to the coordinate-system module's questions
// about the project's data.
class YvdLatlonCallbacks : public zyl::LaCallbacks {
  public:
    // Installs one object as the program's callbacks, unless one already is.
    static void Install();

    bool HasData() override;
    bool DisplayProjectionInUse() override;
    bool ThirdQuery() override;
    bool ProjectHasNoData() override;
    bool AppendVerticalToPrj() override;
};
