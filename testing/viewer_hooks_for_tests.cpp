// The CorvelleIX test executable runs with what the viewer installs at start-up, and no more. It is
// installed once the tests start, after every global it fills has been constructed.
#include <gtest/gtest.h>

#include "viewers/version9/install_qv.h"

namespace {
class TViewerInstallation : public ::testing::Environment {
public:
  void SetUp() override { InstallCorvelleIX(); }
};
::testing::Environment* const kViewerInstallation = ::testing::AddGlobalTestEnvironment(new TViewerInstallation);
}  // namespace
