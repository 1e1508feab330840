// The game hub's friendly-match popup that the screen factory builds over a
// hub of the hub bench: its template, the tour art it needs, and the hub's
// wallet it stands on while the hub lives.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/social/view_templates.h"

namespace screens {
namespace {

class FriendlyMatchFactoryTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  FriendlyMatchFactoryTest() { social::RegisterViewBuilders(World()); }
  bool Logged(const std::string& entry) const { return std::count(log->begin(), log->end(), entry) > 0; }
};

TEST_F(FriendlyMatchFactoryTest, ThePopupNeedsTheTourArtAndNamesItsOperationWithout) {
  BuildHub();
  try {
    fx.MakeFactory()->CreateFriendlyMatchPopupViewController(*hub);
    ADD_FAILURE() << "built without the tour art";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateFriendlyMatchPopupViewController needs the tour art: none given");
  }
}

TEST_F(FriendlyMatchFactoryTest, ThePopupStandsOnTheHubsWalletAndAsksNothingOfAHubThatIsGone) {
  BuildHub();
  const auto popup = factory->CreateFriendlyMatchPopupViewController(*hub);
  EXPECT_EQ(popup->TView()->GetGameObject().Name(), social::kFriendlyMatchPopupViewBuilder);
  hub->SetFriendlyMatchPopupViewController(popup);
  log->clear();
  popup->Present();
  popup->Dismiss();
  EXPECT_TRUE(Logged("Wallet.AddHiddenOnView"));
  EXPECT_TRUE(Logged("Wallet.RemoveFromView"));

  // The hub keeps the popup; one kept past the hub must not reach it.
  hub->SetFriendlyMatchPopupViewController(nullptr);
  const std::weak_ptr<main_hub::MainHubViewController> gone = hub;
  hub->Destroy();
  hub.reset();
  ASSERT_TRUE(gone.expired());
  log->clear();
  popup->Present();
  popup->Dismiss();
  EXPECT_FALSE(Logged("Wallet.AddHiddenOnView"));
}

}  // namespace
}  // namespace screens
