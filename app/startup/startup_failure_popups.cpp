/*
 * Shows the popups for a failed start and leads the player's button press on to a new connection
 * attempt, the store, support or account recovery. Ban and maintenance popups live in timed_,
 * where a routine refreshes their remaining time until a press or Destroy ends them. The account
 * resync keeps its state in resync_ and puts a null handler on the connection until RetryResync or
 * Destroy gives the saved one back. Callbacks can fire late, so those that use this object first
 * test weak pointers to its state.
 */
#include "app/startup/startup_failure_popups.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

#include "core/config/defines.h"
#include "core/logging/logger.h"
#include "platform/native/url_opener.h"
#include "services/customer_support.h"
#include "ui/framework/generic_popup_factory.h"

namespace startup {

using framework::GenericPopupButtonStyle;
using framework::GenericPopupFactory;
using Sound = assets::ButtonSoundType;

namespace {

// The end time comes from the server: any value must give a time left, never an overflow.
int64_t SecondsLeft(int64_t until, int64_t now) {
  int64_t left = 0;
  // On overflow the result is clamped to the side of the true value: until = INT64_MIN with now =
  // 1 gives the minimum, until = INT64_MAX with now = -1 gives the maximum. The text methods can
  // then compare it with zero and kForeverBanSeconds as usual.
  if (__builtin_sub_overflow(until, now, &left)) {
    return until < now ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return left;
}

}  // namespace

// State of one ban or maintenance popup. timed_ holds the lasting strong reference, while the
// routine and the buttons hold weak ones, so dropping the entry from timed_ ends what they can do.
struct StartupFailurePopups::TimedPopup {
  std::shared_ptr<framework::IGenericPopupViewController> popup;
  // Not owned; TryAgain dereferences it, so the connection must live as long as the popup can be
  // pressed.
  core::IMetagameClient* connection = nullptr;
  int64_t until = 0;
  ClockPtr clock;
  // Maintenance only: the description the estimate is appended to.
  std::string text;
  bool banned = false;
  engine::RoutineHandle routine;
};

// State of one account resync, held by resync_ from the first popup until RetryResync or Destroy
// moves it out. It outlives the main popup, because the steps after the sync client's answer still
// need the connection and the saved handler.
struct StartupFailurePopups::ResyncPopup {
  std::shared_ptr<framework::IGenericPopupViewController> main;
  // The candidate account's popup; null while none is up.
  std::shared_ptr<framework::IGenericPopupViewController> choice;
  core::IMetagameClient* connection = nullptr;
  // The handler the connection had before the popup; it must be put back before the next
  // connection attempt.
  std::shared_ptr<core::IMetagameClientHandler> saved;
  std::shared_ptr<metagame::ISyncClient> sync;
};

// An empty platform or store address is replaced by the value from core::Defines. The initializer
// of native_popups_ reads deps_, and members are initialized in order of declaration, so deps_
// must stay declared ahead of it.
StartupFailurePopups::StartupFailurePopups(engine::World& world, StartupFailurePopupsDependencies dependencies)
    : world_(world),
      deps_([&] {
        if (dependencies.platform.empty()) dependencies.platform = std::string(core::Defines::platform);
        if (dependencies.storeUrl.empty()) dependencies.storeUrl = std::string(core::Defines::appUrl);
        return std::move(dependencies);
      }()),
      native_popups_(deps_.nativePopups ? deps_.nativePopups
                                        : services::NativePopupHandlerFactory::CreateNativePopupHandler(world)) {
  assert(deps_.routineHost && deps_.viewControllerFactory && deps_.wireframe && deps_.connectionUIHandler &&
         deps_.localization && deps_.analytics && deps_.createSyncClient && deps_.reconnect && deps_.restart);
}

// Callbacks test whether alive_ has expired, which happens when the member itself is destroyed,
// after this body has run.
StartupFailurePopups::~StartupFailurePopups() {
  Destroy();
  *alive_ = false;
}

void StartupFailurePopups::Destroy() {
  // The list is moved out before the popups are closed, so a callback that reaches TryAgain
  // meanwhile finds no entry and does nothing.
  std::vector<std::shared_ptr<TimedPopup>> timed = std::move(timed_);
  timed_.clear();
  for (const std::shared_ptr<TimedPopup>& popup : timed) {
    if (popup->routine) deps_.routineHost->StopRoutine(popup->routine);
    Close(popup->popup);
  }
  if (std::shared_ptr<ResyncPopup> resync = std::move(resync_)) {
    Close(resync->main);
    Close(resync->choice);
    // The connection gets its own handler back, but unlike RetryResync this neither disconnects
    // nor reconnects.
    resync->connection->SetHandler(resync->saved);
  }
}

// ---- Texts.

std::string StartupFailurePopups::Text(const std::string& key, const services::LocalizationArguments& arguments) {
  return deps_.localization->GetLocalizedString(key, arguments);
}

std::string StartupFailurePopups::FormatBannedUntilDescription(int64_t seconds_left) {
  // A ban with more than kForeverBanSeconds left reads as permanent. One that has run out is shown
  // as zero seconds: -5 becomes 0, and no negative time reaches the formatter.
  if (seconds_left > kForeverBanSeconds) return Text("build_popup_banned_description_forever");
  return Text("build_popup_banned_description", {metagame::MetagameUtils::PrettyStringFromSecondsFull(
                                                    *deps_.localization, std::max<int64_t>(0, seconds_left))});
}

std::string StartupFailurePopups::FormatMaintenanceUntilDescription(const std::string& message, int64_t seconds_left) {
  // Without time left the message stands alone, which covers an end time already past when the
  // popup opens and one that passes while it is up.
  if (seconds_left <= 0) return message;
  return message + "\n\n" +
         Text("build_popup_timed_maintenance_estimated_time",
              {metagame::MetagameUtils::PrettyStringFromSecondsFull(*deps_.localization, seconds_left)});
}

// ---- The connection-error family.

std::function<void()> StartupFailurePopups::ReconnectAction(core::IMetagameClient& connection) {
  // alive is tested before deps_ is read, since the action may be called after this object is
  // gone. The connection is captured by reference and must outlive the action.
  return [this, alive = std::weak_ptr<bool>(alive_), &connection] {
    if (!alive.expired()) deps_.reconnect(connection);
  };
}

void StartupFailurePopups::PresentServerErrorPopup(const std::string& code, core::IMetagameClient& connection) {
  deps_.connectionUIHandler->PresentServerError(shared::IConnectionUIHandler::kMetagameRequester,
                                                ReconnectAction(connection));
  deps_.analytics->ServerError(code);
}

void StartupFailurePopups::PresentConnectionFailurePopup(core::IMetagameClient& connection,
                                                         const veskel::NetworkError& error) {
  deps_.connectionUIHandler->PresentConnectionError(shared::IConnectionUIHandler::kMetagameRequester,
                                                    ReconnectAction(connection));
  deps_.analytics->FailedToConnectToMetagame(&error);
}

void StartupFailurePopups::PresentKickedPopup(core::IMetagameClient& connection) {
  deps_.connectionUIHandler->PresentConnectionError(shared::IConnectionUIHandler::kMetagameRequester,
                                                    ReconnectAction(connection));
  deps_.analytics->KickedFromMetagame();
}

void StartupFailurePopups::PresentLoadAssetBundleError() {
  core::Logger::LogError("GameInitializer::PresentLoadAssetBundleError");
  // The restart outlives this object (it is the entry object's).
  deps_.connectionUIHandler->PresentConnectionError(shared::IConnectionUIHandler::kAssetBundleRequester,
                                                    [restart = deps_.restart] { restart(); });
  deps_.analytics->FailedToLoadAssetBundle();
}

// ---- Ban and maintenance.

engine::Routine StartupFailurePopups::Refresh(std::weak_ptr<TimedPopup> weak) {
  for (;;) {
    {
      // The strong reference lives in this inner block, so it is released before the wait. Held
      // across co_await, it would keep the state alive after timed_ has dropped it, and the weak
      // pointer would never expire.
      std::shared_ptr<TimedPopup> timed = weak.lock();
      if (!timed) co_return;
      const int64_t seconds_left = SecondsLeft(timed->until, timed->clock->Now());
      timed->popup->UpdateText(timed->banned ? FormatBannedUntilDescription(seconds_left)
                                             : FormatMaintenanceUntilDescription(timed->text, seconds_left));
    }
    co_await engine::WaitSeconds{kRefreshPeriodSeconds};
  }
}

void StartupFailurePopups::StartTimedPopup(const std::shared_ptr<TimedPopup>& timed) {
  // The entry goes into timed_ before the routine starts: Refresh gets a weak pointer, and this
  // list keeps the state alive once the caller returns.
  timed_.push_back(timed);
  timed->routine = deps_.routineHost->StartRoutine(Refresh(timed));
}

// Takes the popup out of timed_, stops its routine and closes it before reconnecting, so that a
// failure popup raised by the new attempt meets no leftover of this one. The caller must hold its
// own strong reference, because erasing the entry drops the one in timed_.
void StartupFailurePopups::TryAgain(const std::shared_ptr<TimedPopup>& timed) {
  auto found = std::find(timed_.begin(), timed_.end(), timed);
  // Already ended by Destroy or an earlier press.
  if (found == timed_.end()) return;
  timed_.erase(found);
  if (timed->routine) deps_.routineHost->StopRoutine(timed->routine);
  timed->routine = {};
  Close(timed->popup);
  deps_.reconnect(*timed->connection);
}

void StartupFailurePopups::PresentBannedUntilPopup(core::IMetagameClient& connection, int64_t until, ClockPtr clock) {
  assert(clock);
  auto timed = std::make_shared<TimedPopup>();
  timed->popup = deps_.viewControllerFactory->CreateGenericPopupViewController();
  timed->connection = &connection;
  timed->until = until;
  timed->clock = std::move(clock);
  timed->banned = true;
  StartTimedPopup(timed);

  std::weak_ptr<TimedPopup> weak = timed;
  std::weak_ptr<bool> alive = alive_;
  // Returns false when the popup's state or this object is gone, which keeps the support button
  // from opening support for a press that comes too late.
  auto try_again = [this, alive, weak] {
    std::shared_ptr<TimedPopup> self = weak.lock();
    if (!self || alive.expired()) return false;
    TryAgain(self);
    return true;
  };
  timed->popup->SetupTwoButtons(
      GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(
          Text("build_popup_banned_title"), FormatBannedUntilDescription(SecondsLeft(until, timed->clock->Now()))),
      GenericPopupFactory::CreateConfirmButton(
          Text("build_popup_try_again_button"), [try_again] { try_again(); }, GenericPopupButtonStyle::kBlue,
          Sound::kConfirm),
      GenericPopupFactory::CreateConfirmButton(
          Text("build_popup_support_button"),
          [this, try_again] {
            if (try_again()) ShowSupport(kBannedSupportPlacement);
          },
          GenericPopupButtonStyle::kOrange, Sound::kConfirm),
      GenericPopupFactory::CreateNullButton());
  deps_.wireframe->ShowOnWindow(*timed->popup);
  deps_.analytics->Banned();
}

void StartupFailurePopups::PresentMaintenanceBreakPopup(core::IMetagameClient& connection, const std::string& message,
                                                        int64_t until, ClockPtr clock) {
  assert(clock);
  auto timed = std::make_shared<TimedPopup>();
  timed->connection = &connection;
  timed->until = until;
  timed->clock = std::move(clock);
  // Decided once, when the popup opens; later refreshes change the estimate and leave the chosen
  // text as it is. With an empty message, now = 1000 and until = 1600 give the timed description
  // plus an estimate for 600 seconds, while until = 0 gives the plain description with no
  // estimate.
  const bool timed_break = timed->clock->Now() < until;
  // A server message is a localization key; a key no table has reads as itself.
  timed->text = !message.empty() ? Text(message)
                : timed_break    ? Text("build_popup_timed_maintenance_description")
                                 : Text("build_popup_maintenance_description");
  timed->popup = deps_.viewControllerFactory->CreateGenericPopupViewController();
  StartTimedPopup(timed);

  std::weak_ptr<TimedPopup> weak = timed;
  std::weak_ptr<bool> alive = alive_;
  timed->popup->SetupSingleButton(
      GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>(
          Text("build_popup_maintenance_title"),
          FormatMaintenanceUntilDescription(timed->text, SecondsLeft(until, timed->clock->Now()))),
      GenericPopupFactory::CreateConfirmButton(
          Text("build_popup_try_again_button"),
          [this, alive, weak] {
            std::shared_ptr<TimedPopup> self = weak.lock();
            if (self && !alive.expired()) TryAgain(self);
          },
          GenericPopupButtonStyle::kBlue, Sound::kConfirm),
      GenericPopupFactory::CreateNullButton());
  deps_.wireframe->ShowOnWindow(*timed->popup);
  deps_.analytics->MaintenanceBreak();
}

// ---- Update.

void StartupFailurePopups::PresentUpdateRequiredPopup(core::IMetagameClient& connection) {
  std::shared_ptr<framework::IGenericPopupViewController> popup =
      deps_.viewControllerFactory->CreateGenericPopupViewController();
  // Weak: the popup holds its buttons.
  std::weak_ptr<framework::IGenericPopupViewController> weak = popup;
  std::weak_ptr<bool> alive = alive_;
  const bool ios = deps_.platform == "ios";
  popup->SetupSingleButton(GenericPopupFactory::CreatePopupStyle<framework::GenericPopupStyle>(
                               Text("build_popup_update_title"),
                               Text(ios ? "build_popup_update_description_ios" : "build_popup_update_description")),
                           GenericPopupFactory::CreateConfirmButton(
                               Text("build_popup_update_button"),
                               [this, alive, weak, &connection] {
                                 std::shared_ptr<framework::IGenericPopupViewController> self = weak.lock();
                                 if (!self || alive.expired()) return;
                                 // The store opens and the popup closes before ForceDisconnect, so
                                 // whatever the disconnect triggers finds this popup already
                                 // dismissed.
                                 native::UrlOpenerOf(world_).OpenURL(deps_.storeUrl);
                                 Close(self);
                                 connection.ForceDisconnect();
                               },
                               GenericPopupButtonStyle::kBlue, Sound::kConfirm),
                           GenericPopupFactory::CreateNullButton());
  deps_.wireframe->ShowOnWindow(*popup);
  deps_.analytics->AskedToUpdate();
}

// ---- Account resync.

void StartupFailurePopups::PresentResyncAccountPopup(core::IMetagameClient& connection) {
  // A second resync would save the null handler installed below as the original one, and the real
  // handler would be lost.
  if (resync_) {
    core::Logger::LogWarning("The account resync popup is already shown");
    return;
  }
  auto resync = std::make_shared<ResyncPopup>();
  resync->main = deps_.viewControllerFactory->CreateGenericPopupViewController();
  // Created ahead of need and not shown here; ShowAccountChoice uses it for the first account.
  resync->choice = deps_.viewControllerFactory->CreateGenericPopupViewController();
  resync->sync = deps_.createSyncClient();
  resync->connection = &connection;
  resync->saved = connection.Handler();
  connection.SetHandler(std::make_shared<core::NullMetagameClientHandler>());
  resync_ = resync;

  std::weak_ptr<bool> alive = alive_;
  std::vector<framework::GenericPopupButtonPtr> buttons;
  for (const metagame::ISyncClient::ProviderPtr& provider : resync->sync->Providers()) {
    if (!provider->IsEnabled()) continue;
    const std::string name = provider->GetProviderName();
    const metagame::SyncProviderType type = provider->Type();
    buttons.push_back(GenericPopupFactory::CreateConfirmButton(
        metagame::LocalizationExtensions::ToUpperLocalized(*deps_.localization,
                                                           Text("build_popup_unauthorized_connect_button", {name})),
        [this, alive, type, name] {
          if (!alive.expired()) ResyncWithProvider(type, name);
        },
        GenericPopupButtonStyle::kBlue, Sound::kConfirm));
  }
  buttons.push_back(GenericPopupFactory::CreateConfirmButton(
      Text("build_popup_support_button"),
      [this, alive] {
        if (alive.expired() || !resync_) return;
        // RetryResync does not close the main popup, so it has to be dismissed first.
        DismissResync(*resync_);
        RetryResync();
        ShowSupport(kUnauthorizedSupportPlacement);
      },
      GenericPopupButtonStyle::kOrange, Sound::kConfirm));
  resync->main->SetupMultipleButtons(GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>(
                                         Text("popup_old_account_title"), Text("build_popup_unauthorized_description")),
                                     GenericPopupFactory::CreateNullButton(), std::move(buttons));
  deps_.wireframe->ShowOnWindow(*resync->main);
  deps_.analytics->Unauthorized();
}

// Ends the main popup but keeps the rest of the state; resetting the pointer makes a later Close
// of it do nothing.
void StartupFailurePopups::DismissResync(ResyncPopup& resync) {
  Close(resync.main);
  resync.main.reset();
}

void StartupFailurePopups::RetryResync() {
  // Moving the state out first makes a repeated call return at the null check, and callbacks still
  // pending no longer find their state in resync_.
  std::shared_ptr<ResyncPopup> resync = std::move(resync_);
  if (!resync) return;
  // A candidate popup still up would stay on the window for good.
  CloseChoice(*resync);
  // The null handler is still installed here, so a disconnect reported during this call does not
  // reach the saved handler. That one goes back before reconnect, so the new attempt runs with it
  // in place.
  resync->connection->Disconnect();
  resync->connection->SetHandler(resync->saved);
  deps_.reconnect(*resync->connection);
}

void StartupFailurePopups::ResyncWithProvider(metagame::SyncProviderType type, const std::string& provider_name) {
  if (!resync_) return;
  DismissResync(*resync_);
  // The sync client may still be reporting when a retry drops the popup's state.
  std::shared_ptr<metagame::ISyncClient> sync = resync_->sync;
  std::weak_ptr<ResyncPopup> weak = resync_;
  std::weak_ptr<bool> alive = alive_;
  // True while this object lives and resync_ is still the state this press belongs to, so an
  // answer meant for an earlier popup cannot act on a later one. alive comes first because resync_
  // may be read only while the object exists.
  auto live = [this, alive, weak] { return !alive.expired() && !weak.expired() && resync_ == weak.lock(); };
  auto retry = [this, live, sync] {
    if (live()) RetryResync();
  };
  // The callbacks lead to one of three ends: retry at once, let the player choose between two
  // accounts, or show a native error and then retry.
  sync->ForceRecoverAccount(
      type, [retry](const metagame::PlayerRecoveryInfo&) { retry(); },
      [this, live, sync, type, provider_name](const metagame::PlayerRecoveryInfo& one,
                                              const metagame::PlayerRecoveryInfo& two) {
        if (live()) ShowAccountChoice(type, provider_name, one, two);
      },
      retry,
      [this, live, sync, provider_name] {
        if (!live()) return;
        ShowNativeError("build_popup_unauthorized_error", provider_name);
        RetryResync();
      },
      [this, live, sync, provider_name] {
        if (!live()) return;
        ShowNativeError("overlay_login_message", provider_name);
        RetryResync();
      });
}

void StartupFailurePopups::ShowNativeError(const std::string& message_key, const std::string& provider_name) {
  auto message = services::NativePopupMessage::Create(native_popups_, {});
  message->Setup("", Text(message_key, {provider_name}), Text("button_ok_label"));
  message->Show();
}

// Offers the first account, then the second: cancelling the first popup runs next_account,
// cancelling the second runs cancel_choice, which retries without recovering an account. Needs
// resync_ set, which live() has checked in the caller. The accounts are captured by value, as the
// buttons are pressed after the references passed in may be gone.
void StartupFailurePopups::ShowAccountChoice(metagame::SyncProviderType type, const std::string& provider_name,
                                             const metagame::PlayerRecoveryInfo& first,
                                             const metagame::PlayerRecoveryInfo& second) {
  std::weak_ptr<ResyncPopup> weak = resync_;
  auto current = [this, weak]() -> ResyncPopup* {
    std::shared_ptr<ResyncPopup> resync = weak.lock();
    return resync && resync == resync_ ? resync.get() : nullptr;
  };
  auto cancel_choice = [this, current] {
    ResyncPopup* resync = current();
    if (!resync) return;
    CloseChoice(*resync);
    RetryResync();
  };
  auto next_account = [this, current, type, provider_name, second, cancel_choice] {
    ResyncPopup* resync = current();
    if (!resync) return;
    CloseChoice(*resync);
    resync->choice = deps_.viewControllerFactory->CreateGenericPopupViewController();
    SetupAccountSyncPopup(
        *resync->choice, provider_name, second,
        [this, current, type, second] {
          if (current()) RecoverAccount(type, second);
        },
        cancel_choice);
    deps_.wireframe->ShowOnWindow(*resync->choice);
  };
  ResyncPopup& resync = *resync_;
  // CloseChoice resets the pointer, so a new popup is made here when the prepared one is already
  // used up.
  if (!resync.choice) resync.choice = deps_.viewControllerFactory->CreateGenericPopupViewController();
  SetupAccountSyncPopup(
      *resync.choice, provider_name, first,
      [this, current, type, first] {
        if (current()) RecoverAccount(type, first);
      },
      next_account);
  deps_.wireframe->ShowOnWindow(*resync.choice);
}

void StartupFailurePopups::RecoverAccount(metagame::SyncProviderType type,
                                          const metagame::PlayerRecoveryInfo& account) {
  resync_->sync->RecoverAccount(type, account);
  // Retrying also closes the choice popup, so the confirm buttons need no close of their own.
  RetryResync();
}

void StartupFailurePopups::CloseChoice(ResyncPopup& resync) {
  Close(resync.choice);
  resync.choice.reset();
}

// cancel is copied because it serves both the cancel and the close button; closing the first
// account's popup therefore moves on to the second account.
void StartupFailurePopups::SetupAccountSyncPopup(framework::IGenericPopupViewController& popup,
                                                 const std::string& provider_name,
                                                 const metagame::PlayerRecoveryInfo& account,
                                                 std::function<void()> confirm, std::function<void()> cancel) {
  std::string text = Text("popup_sync_account_message", {account.Name(), static_cast<int64_t>(account.Trophies())});
  // Only the first line is shown.
  text = text.substr(0, text.find('\n'));
  popup.SetupTwoButtons(GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>(
                            Text("popup_sync_account_title", {provider_name}), std::move(text)),
                        GenericPopupFactory::CreateCancelButton(Text("button_cancel_label"), cancel,
                                                                GenericPopupButtonStyle::kRed, Sound::kCancel),
                        GenericPopupFactory::CreateConfirmButton(Text("popup_button_yes"), std::move(confirm),
                                                                 GenericPopupButtonStyle::kBlue, Sound::kConfirm),
                        GenericPopupFactory::CreateCloseButton(cancel, Sound::kBack));
}

// ---- Helpers.

void StartupFailurePopups::ShowSupport(const std::string& placement) {
  if (deps_.showCustomerSupport) {
    deps_.showCustomerSupport(placement);
  } else {
    services::CustomerSupport::Show(world_, placement);
  }
}

// Accepts null, so callers can pass a popup pointer that has already been reset.
void StartupFailurePopups::Close(const std::shared_ptr<framework::IGenericPopupViewController>& popup) {
  if (!popup) return;
  popup->DismissViewController();
  popup->Destroy();
}

}  // namespace startup
