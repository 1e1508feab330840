/*
 * Turns the hub's calls to its neighbours into text that a test can compare. Popups write to the
 * shared log under the name given at construction, so a tab index or player id put into that name
 * shows in each of their later lines. The character factory writes to lists of its own instead and
 * stores the latest actions.
 */
#include "testing/main_hub/recording_hub_neighbours.h"

#include <utility>

#include "ui/framework/framework.h"
#include "ui/screens/main_hub/view_templates.h"

namespace testing_main_hub {
namespace {

// {"a", "b"} gives "a,b"; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

}  // namespace

RecordingPopup::RecordingPopup(engine::World& world, std::string name, TabLog log)
    : framework::ViewControllerImplementation<RecordingTabView>(world, kRecordingTabViewBuilder),
      name_(std::move(name)),
      log_(std::move(log)) {
  // Reads `name_` because `name` has been moved from; "Wallet" names its view object "WalletView".
  if (RecordingTabView* view = TView()) view->GetGameObject().SetName(name_ + "View");
}

bool RecordingPopup::Shown() const {
  const RecordingTabView* view = TView();
  return view && view->GetGameObject().ActiveSelf();
}

void RecordingWallet::SetupCallbacks(Action settings, Action coins, Action gems, Action ranking) {
  Note("SetupCallbacks");
  // Replaces any earlier set. The order is fixed, so buttons[1] is the coins action.
  buttons = {std::move(settings), std::move(coins), std::move(gems), std::move(ranking)};
}

framework::ViewControllerPtr RecordingAccountSyncPopupFactory::CreateSyncAccountConfirmationPopup(
    std::shared_ptr<metagame::ISyncProvider>, const metagame::PlayerRecoveryInfo& recoveryInfo, Action, Action,
    Action) {
  // The provider and the three actions are dropped; only the player id is kept, inside the popup's
  // name.
  return std::make_shared<RecordingPopup>(world_, "Sync(" + recoveryInfo.PlayerId() + ")", log_);
}

framework::widgets::BackgroundSceneView* RecordingMainHubScreens::CreateBackgroundSceneView() {
  engine::GameObject* root = world_.Instantiate(main_hub::kBackgroundSceneViewBuilder);
  // An unknown builder leaves no root, so the answer is null.
  return root ? root->GetComponent<framework::widgets::BackgroundSceneView>() : nullptr;
}

std::shared_ptr<main_hub::ILeagueHubViewController> RecordingMainHubScreens::CreateLeagueHubViewController(
    framework::ViewController&, int32_t initialTab) {
  // Tab 2 gives the name "League(2)", so presenting it logs "League(2).Present". The field shares
  // ownership with the caller until the next hub replaces it.
  lastLeagueHub = std::make_shared<RecordingLeagueHub>(world_, "League(" + std::to_string(initialTab) + ")", log_);
  return lastLeagueHub;
}

std::unique_ptr<main_hub::IAccountSyncPopupFactory> RecordingMainHubScreens::CreateAccountSyncPopupFactory(
    std::function<void()>, std::shared_ptr<metagame::ISyncClient>) {
  return std::make_unique<RecordingAccountSyncPopupFactory>(world_, log_);
}

assets::ILoaderView* RecordingMenuCharacterFactory::GetMenuCharacter(const std::vector<std::string>& itemIds,
                                                                     const std::string& skinId,
                                                                     DefaultAction defaultAction,
                                                                     ReplaceAction replaceAction) {
  requests.push_back("GetMenuCharacter(" + Joined(itemIds) + "|" + skinId + ")");
  // Each request overwrites the actions kept from the one before.
  onDefault = std::move(defaultAction);
  onReplace = std::move(replaceAction);
  return loader;
}

engine::GameObject* RecordingMenuCharacterFactory::GetAssembleCustomizationCharacterFromAsset(
    const std::string& asset, const std::vector<std::string>& itemIds, const std::string& skinId, bool) {
  // The flag isn't recorded, and the answer is null for every asset.
  assembled.push_back(asset + "(" + Joined(itemIds) + "|" + skinId + ")");
  return nullptr;
}

}  // namespace testing_main_hub
