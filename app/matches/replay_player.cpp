/*
 * Plays a recorded match on this device, either fetched by a link's address or handed over already
 * fetched. A Playback object carries one run through its stages: fetch, tour load, arena load, an
 * in-process server and client joined by a loop-back, the match screen, and the return to the main
 * hub. ReplayPlayer does not store it; the callbacks of the pending stage hold it, so it lives
 * while a stage can still call back. Once the loading view is up, a failed build, a missing screen
 * or a failed join goes through Exit, which acts once.
 */
#include "app/matches/replay_player.h"

#include <exception>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/matches/replay_match_data.h"
#include "assets/arenas/arena_scene_collection_extensions.h"
#include "core/config/defines.h"
#include "core/logging/logger.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/loopback.h"
#include "platform/engine/resources.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/local_gameplay_match_router.h"
#include "ui/framework/framework.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/screens/main_hub/tour_loader.h"

namespace matches {
namespace {

using framework::GenericPopupButtonStyle;
using framework::GenericPopupFactory;
using main_hub::TourLoader;
using Sound = assets::ButtonSoundType;

// The two entries differ in what fails, which scene the loading view goes over and whose side is shown.
enum class Entry { kLink, kHistory };

// Must be owned by a shared_ptr before Fetch or LoadTour is called, as both use shared_from_this
// to keep the run alive across their callbacks.
class Playback final : public std::enable_shared_from_this<Playback> {
 public:
  Playback(std::shared_ptr<const ReplayPlayerDependencies> deps, Entry entry, std::string viewpoint_reference,
           std::function<void()> fail)
      : deps_(std::move(deps)),
        entry_(entry),
        viewpoint_reference_(std::move(viewpoint_reference)),
        fail_(std::move(fail)) {}

  // Covers a run that is dropped without reaching one of its endings; otherwise its address would
  // stay in the set and the link would be refused as already playing.
  ~Playback() { Release(); }

  // Holds `url` in `playing` until the playback ends.
  void Fetch(const std::string& url, std::shared_ptr<std::set<std::string>> playing) {
    playing_ = std::move(playing);
    url_ = url;
    // Inserted before the request goes out, so a second tap during the download is refused, and so
    // a callback that fires at once finds an entry to release.
    playing_->insert(url);
    auto self = shared_from_this();
    d().replayClient->GetReplay(
        url, d().localHash,
        [self](const std::shared_ptr<const networking::Replay>& replay) { self->ReplayCallback(replay); },
        [self](const std::string& error) { self->FetchFailed(error); });
  }

  void LoadTour(std::shared_ptr<const networking::Replay> replay, framework::ViewControllerPtr presenter) {
    // Stored before the tour load starts, because TourLoaded and the stages after it read replay_.
    // It also keeps the recording, and with it the tour id referred to below, alive.
    replay_ = std::move(replay);
    const std::string& tour = replay_->MatchData().tourId;
    auto self = shared_from_this();
    std::shared_ptr<main_hub::RemoteDownloadPopupViewController> popup = TourLoader::Load(
        d().toursConfig->GetTourNameKey(tour), d().tourAssets->GetSceneAssetBundleById(tour), *d().assetBundleLibrary,
        *d().screenFactory, *d().localization, TourLoader::TourDownloadReason::Replay,
        [self](TourLoader::TourLoadCompletionStatus status) { self->TourLoaded(status); }, nullptr);
    // Without a popup there is nothing to present, and the run depends on the status callback
    // alone.
    if (!popup) return;
    if (!presenter) {
      core::Logger::LogError("No screen to show the replay's download popup over");
      return;
    }
    presenter->PresentViewController(std::move(popup));
  }

 private:
  const ReplayPlayerDependencies& d() const { return *deps_; }
  void Release() {
    // Works once per playback: after a failed fetch the user may start the same link again, and
    // this older playback's destructor must not erase the newer one's entry. History playbacks
    // have no set, so nothing happens for them.
    if (playing_) playing_->erase(url_);
    playing_.reset();
  }
  std::string Text(std::string_view key, const services::LocalizationArguments& arguments = {}) const {
    return d().localization->GetLocalizedString(key, arguments);
  }

  void FetchFailed(const std::string& error) {
    // The address is released before fail_ runs, so the caller may start the same link again from
    // inside it.
    Release();
    d().sceneWireframe->ShowMessage(Text(ReplayPlayer::kFetchErrorKey, {error}), nullptr);
    if (fail_) fail_();
  }

  void ReplayCallback(const std::shared_ptr<const networking::Replay>& replay) {
    // A parsed replay always has a list; an empty one is a recording with nothing to play.
    if (!replay || replay->Inputs().empty()) {
      Release();
      ShowError();
      return;
    }
    // A link has no presenter of its own, so the download popup goes over whatever screen is
    // current when the fetch completes.
    LoadTour(replay, d().sceneWireframe->CurrentViewController());
  }

  void ShowError() {
    std::shared_ptr<framework::IGenericPopupViewController> popup =
        d().screenFactory->CreateGenericPopupViewController();
    // Both the popup and a screen to present it are needed; when either is null the error is only
    // logged.
    framework::ViewControllerPtr presenter = d().sceneWireframe->CurrentViewController();
    if (!popup || !presenter) {
      core::Logger::LogError("The invalid-replay popup has nothing to show it");
      return;
    }
    // Weak: the popup holds its buttons.
    auto close = [weak_popup = std::weak_ptr<framework::IGenericPopupViewController>(popup),
                  weak_presenter = std::weak_ptr<framework::IViewController>(presenter)] {
      // Both buttons share this action. A press after the popup has gone does nothing, and if only
      // the presenter has gone the popup is still destroyed.
      std::shared_ptr<framework::IGenericPopupViewController> shown = weak_popup.lock();
      if (!shown) return;
      if (std::shared_ptr<framework::IViewController> owner = weak_presenter.lock())
        owner->DismissViewController(shown);
      shown->Destroy();
    };
    popup->SetupSingleButton(GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>(
                                 Text(ReplayPlayer::kErrorTitleKey), Text(ReplayPlayer::kInvalidReplayKey)),
                             GenericPopupFactory::CreateConfirmButton(Text(ReplayPlayer::kErrorButtonKey), close,
                                                                      GenericPopupButtonStyle::kBlue, Sound::kConfirm),
                             GenericPopupFactory::CreateCloseButton(close, Sound::kBack));
    presenter->PresentViewController(std::move(popup));
  }

  void TourLoaded(TourLoader::TourLoadCompletionStatus status) {
    if (status == TourLoader::TourLoadCompletionStatus::Failed) {
      Release();
      // The history's download popup shows the error itself.
      if (entry_ == Entry::kLink && fail_) fail_();
      return;
    }
    // The scene is made active before the loading view is presented, since that view goes over the
    // active scene.
    if (entry_ == Entry::kLink) {
      d().sceneWireframe->SetActiveScene(ReplayPlayer::kGameSceneName);
    } else {
      d().sceneWireframe->SetActiveScene(framework::Framework::RootScene(d().world));
    }
    d().sceneWireframe->PresentLoadingView(ReplayPlayer::kLoadingRequester);
    // Silent for the whole replay; Exit brings the volume back to 1.
    d().audioPlayer->SetMusicVolume(0.0f);
    if (status == TourLoader::TourLoadCompletionStatus::NoArenasToLoad) {
      Play();
    } else {
      LoadArenaAndPlay();
    }
  }

  // The reference id when a recorded profile has it, else the first profile's.
  std::string Viewpoint() const {
    // With p-a and p-b recorded, a reference of "p-b" gives "p-b", while "p-c" or an empty
    // reference gives "p-a". With at least one profile the result is always a recorded id, which
    // matters because the match builder throws for a viewpoint that is neither player.
    const std::vector<gameplay_data::BasicGameplayProfile>& profiles = replay_->MatchData().profiles;
    for (const gameplay_data::BasicGameplayProfile& profile : profiles) {
      if (!viewpoint_reference_.empty() && profile.playerId == viewpoint_reference_) return viewpoint_reference_;
    }
    return profiles.empty() ? std::string() : profiles.front().playerId;
  }

  void LoadArenaAndPlay() {
    std::shared_ptr<const assets::ArenaSceneCollection> arena =
        d().tourAssets->GetArenaAssetsById(replay_->MatchData().tourId);
    // A tour without an arena collection is no error: the replay goes on without loading one.
    if (!arena) {
      Play();
      return;
    }
    // Mirrored unless the side shown is the first recorded one, so a viewpoint that matched no profile (shown from
    // the first profile's side) is not mirrored either.
    const std::vector<gameplay_data::BasicGameplayProfile>& profiles = replay_->MatchData().profiles;
    // With p-a recorded first and p-b second, viewing from p-b flips the arena; viewing from p-a
    // does not.
    const bool flip = !profiles.empty() && profiles.front().playerId != Viewpoint();
    auto self = shared_from_this();
    d().arenaScenePool->Load(
        arena,
        [self, arena, flip] {
          try {
            // A missing active scene is only logged, so the flip and the replay still go ahead.
            self->d().sceneWireframe->SetActiveScene(arena->ActiveSceneName());
          } catch (const assets::NoMatchingSceneError& error) {
            core::Logger::LogWarning("The replay's arena has no active scene: {error}", std::string(error.what()));
          }
          // Has to wait for this callback, because it works on arenas that are already loaded, and
          // it comes before Play so the match begins with the right side shown.
          assets::ArenaSceneCollectionExtensions::SetFlipOnLoadedArenas(self->d().world, *arena, flip);
          self->Play();
        },
        engine::ThreadPriority::kLow);
  }

  void Play() {
    auto self = shared_from_this();
    // A copy: the host is a handle, and the dependencies are shared read-only.
    core::CoroutineWrapper host = d().mainLoopHost;
    // Moves the build out of the tour or arena loader's callback and onto the main loop, with no
    // added delay.
    host.DispatchAsync([self] { self->Build(); }, 0.0f);
  }

  void Build() {
    const gameplay_data::BasicMatchData& recorded = replay_->MatchData();
    try {
      // The only stage guarded by this catch. Nothing else has been made yet, so Exit finds
      // server_ and client_ null and copes with that.
      server_match_data_ = CreateReplayServerMatchData(recorded);
    } catch (const std::exception& error) {
      core::Logger::LogError("The replay's match does not build: {error}", std::string(error.what()));
      Exit();
      return;
    }
    const networking::IGameplayRemoteConfig& remote = replay_->GameplayRemoteConfig();
    // The router and the client must be given the same loop-back, as it is the only link between
    // the server and the client.
    std::shared_ptr<networking::Loopback> loopback = d().localClientServerFactory->CreateLoopback();
    std::shared_ptr<server::rooms::ILocalGameplayMatchRouter> router =
        d().localClientServerFactory->CreateLocalGameplayMatchRouter(loopback);
    server_ = d().localClientServerFactory->CreateReplayMatchServer(server_match_data_, router, remote);
    client_ = d().localClientServerFactory->CreateLocalGameplayClient(loopback);
    // The simulation takes a reference to the server it is then set on, so the server has to be
    // created first. It is in place before the client connects, as connecting can lead on to the
    // start of the match.
    server_->SetSimulation(d().simulationFactory->CreateReplaySimulation(
        remote, *server_match_data_->MatchData(), replay_->Inputs(), replay_->MessageHistory(), *server_));
    auto self = shared_from_this();
    // This playback owns client_ and these callbacks own the playback. The cycle keeps both alive
    // through the match, until Exit moves client_ out.
    client_->Connect(
        "", [] {}, [self](const networking::PrepareMatchMessage&) { self->Prepared(); },
        [self](const networking::GameplayErrorMessage&) { self->JoinFailed(); }, true);
  }

  void Prepared() {
    // After Exit both server_ and client_ have been moved away, so a late prepare message would
    // otherwise reach ForceStart on a null server.
    if (exited_) return;
    // Aliased: the config lives as long as the replay that holds it.
    front_end::IMatchFactory::RemoteConfig remote(replay_, &replay_->GameplayRemoteConfig());
    auto self = shared_from_this();
    front_end::Match match = d().matchFactory->CreateReplayClientMatch(
        std::move(remote), Viewpoint(), server_match_data_->MatchData(), client_, [self] { self->Exit(); });
    if (!match.ViewController) {
      core::Logger::LogError("The replay's match has no screen");
      Exit();
      return;
    }
    d().sceneWireframe->PresentViewController(match.ViewController, nullptr);
    // Started after the screen is presented, so that the match does not run before there is a
    // screen to show it.
    server_->ForceStart();
  }

  // The loop-back cannot refuse its own client, so this is a fault of the build: back to the hub, on the next
  // frame, out of the client's own callback.
  void JoinFailed() {
    core::Logger::LogError(ReplayPlayer::kJoinFailedLog);
    auto self = shared_from_this();
    core::CoroutineWrapper host = d().mainLoopHost;
    host.DispatchAsync(
        [self] {
          // Exit may have run between the dispatch and this frame, leaving client_ null. The
          // disposal is done here because Exit only lets go of the client without disposing it.
          if (self->client_) self->client_->Dispose();
          self->Exit();
        },
        0.0f);
  }

  void Exit() {
    if (exited_) return;
    // Set before anything else, so a second call, even one made from within the steps below,
    // returns at once instead of presenting another hub.
    exited_ = true;
    Release();
    // Null when the match data did not build.
    if (server_) server_->Cleanup();
    framework::ISceneWireframe& wireframe = *d().sceneWireframe;
    wireframe.PresentLoadingView(ReplayPlayer::kMainMenuRequester);
    wireframe.SetActiveScene(framework::Framework::RootScene(d().world));
    d().audioPlayer->SetMusicState(assets::MetagameAudioCollection::MusicState::kMainMenu);
    d().audioPlayer->SetMusicVolume(1.0f);
    if (std::shared_ptr<framework::ViewController> hub = d().screenFactory->CreateMainHubViewController()) {
      wireframe.PresentViewController(std::move(hub), nullptr);
    } else {
      core::Logger::LogError("The screen factory gave no main hub after the replay");
    }
    // The client's callbacks hold this playback: letting it go ends the playback. On the next frame, as this may
    // run inside one of its callbacks.
    core::CoroutineWrapper host = d().mainLoopHost;
    // The body is empty on purpose: the captures carry the last members' references to the server
    // and client to the next frame and drop them when the task is destroyed. The members are null
    // from here on.
    host.DispatchAsync([server = std::move(server_), client = std::move(client_)] {}, 0.0f);
  }

  // Fixed after construction.
  const std::shared_ptr<const ReplayPlayerDependencies> deps_;
  const Entry entry_;
  const std::string viewpoint_reference_;
  const std::function<void()> fail_;

  // Frame-loop state, filled as the playback goes on.
  std::shared_ptr<const networking::Replay> replay_;
  std::shared_ptr<gameplay_data::ServerMatchData> server_match_data_;
  std::shared_ptr<server::rooms::GameplayMatchServer> server_;
  std::shared_ptr<networking::IGameplayClient> client_;
  // Checked by Prepared and Exit; once true it is never reset, as a playback serves one run.
  bool exited_ = false;
  // A link's address while it plays; none for the history.
  std::shared_ptr<std::set<std::string>> playing_;
  std::string url_;
};

}  // namespace

void ReplayPlayer::PlayReplay(const std::string& replay_id, const std::string& replay_owner_id,
                              std::function<void()> fail) {
  const std::string url = core::Defines::ReplayURL(replay_id);
  // The address is the key, so a second call with the same replay_id while the first still plays
  // logs and returns, without calling fail.
  if (playing_->contains(url)) {
    core::Logger::LogInfo("The replay {url} is already playing", url);
    return;
  }
  // The temporary pointer ends with this statement; the playback survives through the copies that
  // Fetch puts into its callbacks.
  std::make_shared<Playback>(deps_, Entry::kLink, replay_owner_id, std::move(fail))->Fetch(url, playing_);
}

void ReplayPlayer::PlayFetchedReplay(std::shared_ptr<const networking::Replay> replay,
                                     framework::ViewControllerPtr downloadPopupPresenter) {
  // The viewpoint is the cached player's own id, so players see a recording from their own side
  // when they took part. There is no address to hold and no fail action, so neither the duplicate
  // check nor fail_ applies.
  std::make_shared<Playback>(deps_, Entry::kHistory, deps_->playerCache->PlayerId(), nullptr)
      ->LoadTour(std::move(replay), std::move(downloadPopupPresenter));
}

}  // namespace matches
