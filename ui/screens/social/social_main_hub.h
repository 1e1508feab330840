#pragma once

// ISocialMainHub is what the social tab asks of the main hub beyond the
// inbox's needs: opening the friendly-match popup for a friend (the hub
// switches to its home tab first). The main hub implements it. Frame-loop
// only.

#include <string>

#include "ui/screens/social/inbox_main_hub.h"

namespace social {

class ISocialMainHub : public IInboxMainHub {
 public:
  virtual void FriendlyMatchPopupSetupAndPlay(const std::string& opponentId) = 0;
};

}  // namespace social
