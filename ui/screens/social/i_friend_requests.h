#pragma once

// IFriendRequests is what the friend-requests popup's view, list and rows
// read and do through the popup's controller: the cached requests, their
// pictures, the server's request count, and answering one or all of them.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "metagame/models/friend_info.h"
#include "platform/ui/assets.h"

namespace social {

class IFriendRequests {
 public:
  using PictureResult = std::function<void(const std::string& url, const ui::Sprite& picture)>;
  using CountResult = std::function<void(int32_t count)>;

  virtual ~IFriendRequests() = default;
  // Suggested players: none are ever offered.
  virtual int32_t SuggestionsNum() const = 0;
  virtual int32_t RequestsNum() const = 0;
  virtual void GetNumberRemoteFriendRequests(CountResult result) = 0;
  // Throws std::out_of_range outside the cached requests.
  virtual const metagame::FriendRequestInfo& RequestGet(int32_t index) const = 0;
  virtual void RequestPlayerPictureGet(const std::string& url, PictureResult result) = 0;
  virtual void AcceptRequest(const std::string& friendId) = 0;
  virtual void RefuseRequest(const std::string& friendId) = 0;
  virtual void AcceptAllRequests() = 0;
  virtual void RefuseAllRequests() = 0;
};

}  // namespace social
