#pragma once

#include "Shared1/latlon/LaLatlon.h"

#include <gtest/gtest.h>

namespace yvd_test {

// Starts and ends every test with a local display system in metres, so no
// test leaks its current system into the next.
class LocalDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override { ShowLocalMeters(); }
    void TearDown() override { ShowLocalMeters(); }

  private:
    static void ShowLocalMeters() {
        zyl::LaCoordinateSystem local;
        local.SetLocal(GM_PRJ_UNIT_METERS);
        LaGetLatlon().SetCurrentCoordSys(local);
    }
};

} // namespace yvd_test
