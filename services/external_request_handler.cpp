/*
 * Checks the ids of requests from outside and passes the well-formed ones to the current handlers.
 * A replay request goes from ExternalRequestHandler to the replay handler, which starts playback
 * or stores the ids until PlayPendingReplay takes them out. The id rules are applied only in
 * ExternalRequestHandler, so a direct call to ReplayRequestHandler stores or plays whatever it is
 * given.
 */
#include "services/external_request_handler.h"

#include <cassert>
#include <utility>

#include "core/config/remote_config.h"

namespace services {

ReplayRequestHandler::ReplayRequestHandler(std::shared_ptr<const core::IRuntimeConfiguration> configuration)
    : configuration_(std::move(configuration)) {
  assert(configuration_);
}

void ReplayRequestHandler::ReceiveRequest(const std::string& replay_id, const std::string& replay_owner_id,
                                          std::function<void()> fail) {
  // This path does not consult EnableReplay, and it leaves an older kept request in place.
  if (replay_player_) {
    replay_player_->PlayReplay(replay_id, replay_owner_id, std::move(fail));
    return;
  }
  // Both ids are written together and taken out together, so a kept replay id comes with its own
  // owner id.
  pending_replay_id_ = replay_id;
  pending_replay_owner_id_ = replay_owner_id;
}

void ReplayRequestHandler::SetReplayHandler(std::shared_ptr<IReplayPlayer> replay_player) {
  replay_player_ = std::move(replay_player);
}

bool ReplayRequestHandler::HasPendingReplay() const {
  // The setting is read on each call, so switching replays off hides a kept request without losing
  // it.
  return pending_replay_id_.has_value() && configuration_->RemoteConfig()->EnableReplay();
}

void ReplayRequestHandler::PlayPendingReplay(std::function<void()> fail) {
  // Callers ask HasPendingReplay first; without a player the request stays kept.
  if (!pending_replay_id_ || !replay_player_) return;
  // The fields are emptied before the player is called: a nested call from the player or from fail
  // finds nothing pending, and a request stored meanwhile is not wiped.
  const std::string replay_id = *std::exchange(pending_replay_id_, std::nullopt);
  const std::string owner_id = std::exchange(pending_replay_owner_id_, std::nullopt).value_or("");
  replay_player_->PlayReplay(replay_id, owner_id, std::move(fail));
}

bool ExternalRequestHandler::IsValidReplayId(const std::string& id) {
  if (id.empty() || id.size() > kMaxReplayIdBytes) return false;
  for (const char c : id) {
    // Explicit ranges do not depend on the locale, and bytes of non-ASCII text fall outside all of
    // them.
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
}

bool ExternalRequestHandler::IsValidFriendId(const std::string& id) {
  if (id.size() != kFriendIdBytes) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    const char c = id[i];
    // The groups are 8-4-4-4-12 digits long, which puts the hyphens at 8, 13, 18 and 23 and gives
    // 32 + 4 = 36 characters.
    const bool hyphen_place = i == 8 || i == 13 || i == 18 || i == 23;
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    // A hyphen is required at its four places and refused anywhere else.
    if (hyphen_place ? c != '-' : !hex) return false;
  }
  return true;
}

ExternalRequestHandler::ExternalRequestHandler(std::shared_ptr<IReplayRequestHandler> replay_handler,
                                               std::shared_ptr<IFriendInviteRequestHandler> invite_handler)
    : replay_handler_(std::move(replay_handler)), invite_handler_(std::move(invite_handler)) {
  assert(replay_handler_ && invite_handler_);
}

bool ExternalRequestHandler::ReceiveReplayRequest(const std::string& replay_id, const std::string& replay_owner_id,
                                                  std::function<void()> fail) {
  // Both ids are checked before anything is handed on, so a bad owner id also stops a request
  // whose replay id is fine.
  if (!IsValidReplayId(replay_id) || !IsValidReplayId(replay_owner_id)) return false;
  replay_handler_->ReceiveRequest(replay_id, replay_owner_id, std::move(fail));
  return true;
}

bool ExternalRequestHandler::ReceiveFriendInviteRequest(const std::string& friend_id) {
  if (!IsValidFriendId(friend_id)) return false;
  invite_handler_->ReceiveInvite(friend_id);
  return true;
}

// Only later requests go to the new handler; what the replaced one had kept is not carried over.
void ExternalRequestHandler::SetReplayRequestHandler(std::shared_ptr<IReplayRequestHandler> handler) {
  assert(handler);
  replay_handler_ = std::move(handler);
}

}  // namespace services
