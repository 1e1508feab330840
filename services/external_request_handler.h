#pragma once

// The requests that links opening the app carry: watch the replay of a
// match, and accept a friend invitation. ExternalRequestHandler hands each to
// the handler of its kind. ReplayRequestHandler plays a replay at once when a
// replay player is set and otherwise keeps the latest request until the game
// asks for it; FriendInviteRequestHandler keeps the latest invitation until
// the friends tab clears it. The Null handlers drop everything (a replay
// link during a match).
//
// Ids come from outside: a replay or owner id is 1 to kMaxReplayIdBytes
// letters, digits, '-' or '_', a friend id the 36 characters of a
// hyphenated hexadecimal identifier; a request with any other id is dropped
// and none of its callbacks runs. Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/config/runtime_configuration.h"

namespace services {

class IReplayPlayer {
 public:
  virtual ~IReplayPlayer() = default;
  // Plays the replay of that match for that owner; `fail` is its failure action.
  virtual void PlayReplay(const std::string& replay_id, const std::string& replay_owner_id,
                          std::function<void()> fail) = 0;
};

class IReplayRequestHandler {
 public:
  virtual ~IReplayRequestHandler() = default;
  virtual void ReceiveRequest(const std::string& replay_id, const std::string& replay_owner_id,
                              std::function<void()> fail) = 0;
  virtual void SetReplayHandler(std::shared_ptr<IReplayPlayer> replay_player) = 0;
  virtual bool HasPendingReplay() const = 0;
  virtual void PlayPendingReplay(std::function<void()> fail) = 0;
};

class IFriendInviteRequestHandler {
 public:
  virtual ~IFriendInviteRequestHandler() = default;
  virtual void ReceiveInvite(const std::string& friend_id) = 0;
  virtual bool HasPendingInvite() const = 0;
  // "" when none is kept.
  virtual std::string GetPendingInvite() const = 0;
  virtual void ClearPendingInvite() = 0;
};

class ReplayRequestHandler final : public IReplayRequestHandler {
 public:
  // REQUIRES: configuration is not null.
  explicit ReplayRequestHandler(std::shared_ptr<const core::IRuntimeConfiguration> configuration);
  // With a replay player: plays at once. Otherwise keeps the two ids, replacing earlier ones (`fail`
  // is not kept).
  void ReceiveRequest(const std::string& replay_id, const std::string& replay_owner_id,
                      std::function<void()> fail) override;
  // Does not start a pending replay.
  void SetReplayHandler(std::shared_ptr<IReplayPlayer> replay_player) override;
  // A replay is kept and the remote configuration's EnableReplay is on.
  bool HasPendingReplay() const override;
  // Plays the kept replay and forgets it; nothing without a kept replay or a replay player.
  void PlayPendingReplay(std::function<void()> fail) override;

 private:
  // Fixed after construction.
  std::shared_ptr<const core::IRuntimeConfiguration> configuration_;
  // Frame-loop state.
  std::optional<std::string> pending_replay_id_;
  std::optional<std::string> pending_replay_owner_id_;
  std::shared_ptr<IReplayPlayer> replay_player_;
};

class NullReplayRequestHandler final : public IReplayRequestHandler {
 public:
  void ReceiveRequest(const std::string&, const std::string&, std::function<void()>) override {}
  void SetReplayHandler(std::shared_ptr<IReplayPlayer>) override {}
  bool HasPendingReplay() const override { return false; }
  void PlayPendingReplay(std::function<void()>) override {}
};

class FriendInviteRequestHandler final : public IFriendInviteRequestHandler {
 public:
  void ReceiveInvite(const std::string& friend_id) override { friend_id_ = friend_id; }
  bool HasPendingInvite() const override { return friend_id_.has_value(); }
  std::string GetPendingInvite() const override { return friend_id_.value_or(""); }
  void ClearPendingInvite() override { friend_id_.reset(); }

 private:
  std::optional<std::string> friend_id_;
};

class NullFriendInviteRequestHandler final : public IFriendInviteRequestHandler {
 public:
  void ReceiveInvite(const std::string&) override {}
  bool HasPendingInvite() const override { return false; }
  std::string GetPendingInvite() const override { return ""; }
  void ClearPendingInvite() override {}
};

class ExternalRequestHandler {
 public:
  // Why 64: match and player ids are 36-character identifiers.
  static constexpr size_t kMaxReplayIdBytes = 64;
  static constexpr size_t kFriendIdBytes = 36;

  static bool IsValidReplayId(const std::string& id);
  static bool IsValidFriendId(const std::string& id);

  // REQUIRES: both handlers are not null.
  ExternalRequestHandler(std::shared_ptr<IReplayRequestHandler> replay_handler,
                         std::shared_ptr<IFriendInviteRequestHandler> invite_handler);

  // The current replay handler's ReceiveRequest; false (nothing done) when an id is not valid.
  bool ReceiveReplayRequest(const std::string& replay_id, const std::string& replay_owner_id,
                            std::function<void()> fail);
  // The invitation handler's ReceiveInvite; false (nothing done) when the id is not valid.
  bool ReceiveFriendInviteRequest(const std::string& friend_id);

  const std::shared_ptr<IReplayRequestHandler>& CurrentReplayRequestHandler() const { return replay_handler_; }
  // REQUIRES: handler is not null.
  void SetReplayRequestHandler(std::shared_ptr<IReplayRequestHandler> handler);
  const std::shared_ptr<IFriendInviteRequestHandler>& InviteRequestHandler() const { return invite_handler_; }

 private:
  std::shared_ptr<IReplayRequestHandler> replay_handler_;
  std::shared_ptr<IFriendInviteRequestHandler> invite_handler_;
};

}  // namespace services
