/*
 * Builds a replayed match in order: choose the viewpoint profile, make the loop and match screen,
 * start the screen as a replay, create and fill the end screen, then set a handler between the two
 * screens. The end screen, the clean-up, the handler and one subscription share a single block,
 * owned through the handler pointer given to the match screen. The caller gets a Match with the
 * screen and the loop.
 */
#include "app/matches/replay_client_match_builder.h"

#include <stdexcept>
#include <utility>

#include "app/matches/local_match_handlers.h"
#include "match/loop/null_game_loop.h"

namespace matches {

namespace {

// The match's clean-up: the replay's client goes with the match screen.
class ClientCleanup final : public front_end::IGameplayHandler {
 public:
  explicit ClientCleanup(std::shared_ptr<networking::IGameplayClient> client) : client_(std::move(client)) {}
  void Destroy() override {
    // The end screen's exit also disconnects and disposes the client, so these calls can come to a
    // client that has already had both.
    client_->Disconnect();
    client_->Dispose();
  }
  void OnApplicationPause(bool) override {}

 private:
  const std::shared_ptr<networking::IGameplayClient> client_;
};

// What the match screen keeps alive through its handler: the end screen, the clean-up, and the handler over them.
struct ReplayMatchParts {
  // Destruction runs upwards from the last member: the subscription, then the handler, and after
  // it the clean-up and the end screen it was built over.
  std::shared_ptr<social::EndReplayMatchViewController> endScreen;
  std::unique_ptr<ClientCleanup> cleanup;
  std::unique_ptr<ReplayMatchHandler> handler;
  core::Subscription shown;
};

}  // namespace

front_end::Match ReplayClientMatchBuilder::Build(const std::string& playerId,
                                                 std::shared_ptr<const gameplay_data::MatchData> matchData,
                                                 std::shared_ptr<networking::IGameplayClient> client,
                                                 front_end::Action exit) const {
  const auto& first = matchData->P1();
  const auto& second = matchData->P2();
  if (first->PlayerId() != playerId && second->PlayerId() != playerId) {
    throw std::invalid_argument("the replay's viewpoint " + playerId + " is neither of its players");
  }
  // With players p-a and p-b, a playerId of "p-b" makes p-b the viewpoint and p-a the other.
  const bool firstIsViewpoint = first->PlayerId() == playerId;
  const std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> viewpoint = firstIsViewpoint ? first : second;
  const std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> other = firstIsViewpoint ? second : first;

  auto loop = std::make_shared<match_loop::NullGameLoop>(deps_.world);
  // A copy, because deps_ is const and serves every Build, while the client, data and loop differ
  // per match.
  front_end::DiroriRoderuGameplayViewController::Services services = deps_.screenServices;
  services.gameplayClient = client;
  // The screen plays from a descriptor of its own.
  services.matchData = std::make_shared<gameplay_data::MatchData>(*matchData);
  services.gameLoop = loop;
  auto screen = std::make_shared<front_end::DiroriRoderuGameplayViewController>(
      deps_.world, deps_.screenTemplate.empty() ? kScreenTemplate : deps_.screenTemplate, std::move(services));
  screen->StartReplay(playerId);

  auto parts = std::make_shared<ReplayMatchParts>();
  parts->endScreen = deps_.createEndScreen(viewpoint, other, client);
  social::EndReplayMatchViewController& end = *parts->endScreen;
  // A replay carries no rewards.
  if (social::EndReplayMatchView* view = end.TView()) {
    view->Setup(viewpoint->Name(), other->Name(), viewpoint->Trophies(), other->Trophies(), 0, 0, 0);
  }
  end.SetupActions(std::move(exit));
  if (deps_.endMatchCamera) end.SetEndMatchCamera(deps_.endMatchCamera());
  parts->cleanup = std::make_unique<ClientCleanup>(client);
  parts->handler = std::make_unique<ReplayMatchHandler>(
      ReplayMatchHandlerDependencies{*loop, *client, *screen, end, deps_.wireframe, deps_.coroutines, *parts->cleanup});
  // The end screen's Present hides its view: it shows once presented over the match screen.
  std::weak_ptr<social::EndReplayMatchViewController> weakEnd = parts->endScreen;
  // The pointer comparison ignores other controllers the match screen presents.
  parts->shown = screen->ViewControllerPresented.Subscribe([weakEnd](const framework::ViewControllerPtr& presented) {
    const std::shared_ptr<social::EndReplayMatchViewController> shown = weakEnd.lock();
    if (!shown || presented != shown) return;
    if (social::EndReplayMatchView* view = shown->TView()) view->GetGameObject().SetActive(true);
  });
  // The aliasing pointer refers to the handler but owns the whole block, so dropping the handler
  // frees all the parts.
  screen->SetMatchHandler(std::shared_ptr<front_end::IMatchHandler>(parts, parts->handler.get()));

  front_end::Match match;
  match.ViewController = screen;
  match.MatchObjects.GameLoop = loop;
  return match;
}

}  // namespace matches
