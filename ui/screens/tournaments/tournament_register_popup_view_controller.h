#pragma once

// The sign-up screen's optional popups from a tournament's own art: the registration form
// (TournamentRegisterPopupViewController over an abstract TournamentRegisterPopupView), which collects extra sign-up
// data, and the customized sign-up confirmation, a generic popup whose view also implements
// ITournamentCustomizedSignUpConfirmationPopupView. What a form asks is the form's own. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/items/basic_item_assets_factory.h"
#include "core/config/runtime_configuration.h"
#include "core/event.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/models/player_tournament.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shared/generic_popup_view_controller.h"

namespace tournaments {

class ITournamentViewControllerFactory;

class TournamentRegisterPopupView : public framework::RegularView {
 public:
  using Action = std::function<void()>;

  // What the form needs; REQUIRES: every reference outlives the form.
  struct Services {
    const metagame::IInventoryCacheReadonly& inventoryCache;
    assets::IBasicItemAssetFactory& itemAssetsFactory;
    assets::IAssetBundleLibrary& assetBundleLibrary;
    ITournamentViewControllerFactory& viewControllerFactory;
    framework::ViewController& mainHub;
  };

  virtual void Present() = 0;
  // `completion` may be empty.
  virtual void Dismiss(Action completion) = 0;
  virtual void Setup(const Services& services) = 0;
  // The form's cancel button.
  void OnCancel() {
    Dismiss([this] { Cancel.Raise(); });
  }

  core::Event<const metagame::PlayerTournamentMetadata&> Accept;
  core::Event<> Cancel;
};

class TournamentRegisterPopupViewController final
    : public framework::ViewControllerImplementation<TournamentRegisterPopupView> {
 public:
  using Action = std::function<void()>;
  using AcceptAction = std::function<void(const metagame::PlayerTournamentMetadata&)>;

  // Builds the form (throws as the screen base does) and sets it up with the services.
  TournamentRegisterPopupViewController(engine::World& world, const std::string& viewTemplate,
                                        const TournamentRegisterPopupView::Services& services);

  void SetupCallbacks(AcceptAction accept, Action cancel);
  void Present() override;
  void Dismiss() override;
  // The form closes, then its cancel runs.
  void Back() override;

 private:
  core::Subscription _accepted;
  core::Subscription _cancelled;
};

class ITournamentCustomizedSignUpConfirmationPopupView {
 public:
  virtual ~ITournamentCustomizedSignUpConfirmationPopupView() = default;
  virtual void Setup(const core::IRuntimeConfiguration& configuration) = 0;
};

class TournamentCustomizedSignUpConfirmationPopupView final : public shared::GenericPopupViewController {
 public:
  static constexpr const char* kMissingInterfaceMessage =
      "Customized tournament Signup Confirmation popup must implement "
      "'ITournamentCustomizedSignUpConfirmationPopupView'";

  // The popup of `viewTemplate` when its view implements the interface (set up with the configuration); otherwise
  // the message above is logged, the built popup destroyed and null returned, so the caller takes the generic one.
  // Throws as the generic popup does for an unknown template.
  static std::shared_ptr<TournamentCustomizedSignUpConfirmationPopupView> Create(
      engine::World& world, const std::string& viewTemplate,
      std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer,
      const core::IRuntimeConfiguration& configuration);

  TournamentCustomizedSignUpConfirmationPopupView(
      engine::World& world, const std::string& viewTemplate,
      std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer)
      : GenericPopupViewController(world, viewTemplate, std::move(audioPlayer)) {}
};

}  // namespace tournaments
