#pragma once

// Recording stand-ins of what the home tab opens: the full-slots popup
// "SlotsFull", the name change "ChangeName", the profile hub
// "Profile(<player>, <tab>)" and the inbox hub "Inbox" (each keeps the
// actions it was handed for the test to run), the season and quests
// buttons' controllers as the test builds them, the replay players made,
// the bag opening "BagOpen", the bag-content popup "BagContent" and the gems
// promotion "GemsPromotion". Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/world.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/quests_button_view_controller.h"
#include "ui/screens/main_hub/season_button_view_controller.h"

namespace testing_main_hub {

class RecordingBagSlotsFullPopup final : public RecordingPopup, public main_hub::IBagSlotsFullViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void Setup(Action confirmAction, Action closeAction) override {
    confirm = std::move(confirmAction);
    close = std::move(closeAction);
  }
  Action confirm, close;
};

class RecordingClosablePopup final : public RecordingPopup, public main_hub::IClosableViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void SetCloseCallback(std::function<void()> callback) override { close = std::move(callback); }
  std::function<void()> close;
};

// Keeps its callbacks; Open runs the open callback as a presentation would.
class RecordingBagOpenScreen final : public RecordingPopup, public main_hub::IBagOpenViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void Setup(OpenCallback openCallback, CloseCallback closeCallback, Action postPresentCallback) override {
    open = std::move(openCallback);
    close = std::move(closeCallback);
    postPresent = std::move(postPresentCallback);
  }
  void SetupMetagameBag(std::string) override {}
  void SetupWithoutBag() override {}
  void ShowDrawnPrizes(metagame::BagPrize prize, Action dismissAction) override {
    Note("ShowDrawnPrizes");
    drawn = std::move(prize);
    dismiss = std::move(dismissAction);
  }
  void ShowFinalPrizes(metagame::BagPrize prize, Action dismissAction) override {
    Note("ShowFinalPrizes");
    drawn = std::move(prize);
    dismiss = std::move(dismissAction);
  }
  bool ShowLeagueRewards() const override { return true; }
  void SetShowLeagueRewards(bool) override {}
  // The player leaves the prizes: the close callback, then the dismiss action.
  void LeavePrizes() {
    if (close && drawn) close(*drawn);
    if (dismiss) dismiss();
  }

  OpenCallback open;
  CloseCallback close;
  Action postPresent, dismiss;
  std::optional<metagame::BagPrize> drawn;
};

class RecordingBagContentPopup final : public RecordingPopup, public main_hub::IBagContentViewController {
 public:
  using RecordingPopup::RecordingPopup;
  void Setup(main_hub::BagContentViewInfo viewInfo, const metagame::IBagsConfig&, const std::string& type,
             int32_t slotIndex, bool anotherOpening, Action forceOpenAction, Action closeAction,
             Action startOpenAction) override {
    info = std::move(viewInfo);
    bagType = type;
    slot = slotIndex;
    another = anotherOpening;
    forceOpen = std::move(forceOpenAction);
    close = std::move(closeAction);
    startOpen = std::move(startOpenAction);
  }
  main_hub::BagContentViewInfo info;
  std::string bagType;
  int32_t slot = -1;
  bool another = false;
  Action forceOpen, close, startOpen;
};

class RecordingReplayPlayer final : public services::IReplayPlayer {
 public:
  void PlayReplay(const std::string&, const std::string&, std::function<void()>) override {}
};

class RecordingMainMenuScreens final : public main_hub::IMainMenuScreens {
 public:
  using SeasonMaker = std::function<std::shared_ptr<main_hub::SeasonButtonViewController>(
      main_hub::SeasonButtonView*, const framework::ViewController&)>;
  using QuestsMaker = std::function<std::shared_ptr<main_hub::QuestsButtonViewController>(
      main_hub::QuestsButtonView*, const framework::ViewController&)>;

  RecordingMainMenuScreens(engine::World& world, TabLog log) : world_(world), log_(std::move(log)) {}

  std::shared_ptr<main_hub::SeasonButtonViewController> CreateSeasonButtonViewController(
      main_hub::SeasonButtonView* view, const framework::ViewController& hub) override {
    return season ? season(view, hub) : nullptr;
  }
  std::shared_ptr<main_hub::QuestsButtonViewController> CreateQuestsButtonViewController(
      main_hub::QuestsButtonView* view, const framework::ViewController& hub) override {
    return quests ? quests(view, hub) : nullptr;
  }
  std::shared_ptr<main_hub::IBagSlotsFullViewController> CreateBagSlotsFullViewController() override {
    return slotsFull = std::make_shared<RecordingBagSlotsFullPopup>(world_, "SlotsFull", log_);
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateChangePlayerNameViewController(
      shared::IWalletViewController*) override {
    return Closable("ChangeName");
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateProfilePopupHubViewController(framework::ViewController&,
                                                                                         const std::string& playerId,
                                                                                         int32_t tab) override {
    return Closable("Profile(" + playerId + ", " + std::to_string(tab) + ")");
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateInboxHubViewController(framework::ViewController&) override {
    return Closable("Inbox");
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    return bagOpen = std::make_shared<RecordingBagOpenScreen>(world_, "BagOpen", log_);
  }
  std::shared_ptr<main_hub::IBagContentViewController> CreateBagContentViewController(
      shared::IWalletViewController*) override {
    return bagContent = std::make_shared<RecordingBagContentPopup>(world_, "BagContent", log_);
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController*) override {
    return gemsPromotion = std::make_shared<RecordingGemsPromotionPopup>(world_, "GemsPromotion", log_);
  }
  std::shared_ptr<services::IReplayPlayer> CreateReplayPlayer() override {
    ++replayPlayers;
    return std::make_shared<RecordingReplayPlayer>();
  }

  SeasonMaker season;
  QuestsMaker quests;
  std::shared_ptr<RecordingBagSlotsFullPopup> slotsFull;
  std::shared_ptr<RecordingClosablePopup> closable;
  std::shared_ptr<RecordingBagOpenScreen> bagOpen;
  std::shared_ptr<RecordingBagContentPopup> bagContent;
  std::shared_ptr<RecordingGemsPromotionPopup> gemsPromotion;
  int replayPlayers = 0;

 private:
  std::shared_ptr<RecordingClosablePopup> Closable(const std::string& name) {
    return closable = std::make_shared<RecordingClosablePopup>(world_, name, log_);
  }

  engine::World& world_;
  const TabLog log_;
};

}  // namespace testing_main_hub
