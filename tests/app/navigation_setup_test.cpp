#include "app/navigation_setup.h"

#include "support/driver.h"

namespace quillory {
namespace {

// A duplicate or a missing layout is an error in the log, which fails the test too.
TEST(NavigationSetup, EveryScreenAndPopupHasOneDefinitionAndItsLayout) {
  Driver game;
  game.OpenEmptyWindow();
  EXPECT_TRUE(MakeNavigationConfig().CheckConfig());
}

}  // namespace
}  // namespace quillory
