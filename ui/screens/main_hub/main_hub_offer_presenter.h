#pragma once

// IMainHubOfferPresenter is what the home tab's offer buttons ask of the
// hub: show an offer's detail screen, the piggy-bank popup or the
// double-loss offer through the hub's queue. The offer is read at the call;
// the presenter keeps what it needs. `presented` runs when the screen shows,
// `finished` once it and whatever it leads to are over; either may be
// empty. The hub's popup presentations implement it. Frame-loop only.

#include <functional>
#include <string>

#include "metagame/models/arena_offer_pack_data.h"
#include "metagame/models/remote_offer.h"
#include "metagame/models/special_offer_pack_data.h"
#include "platform/engine/transform.h"

namespace main_hub {

class IMainHubOfferPresenter {
 public:
  using Callback = std::function<void()>;

  virtual ~IMainHubOfferPresenter() = default;
  // A null `positionReference` uses the detail screen's own view.
  virtual void ShowSpecialOffer(engine::Transform* positionReference, const metagame::SpecialOfferPackData& offer,
                                const std::string& location, Callback presented, Callback finished) = 0;
  virtual void ShowRemoteOffer(engine::Transform* positionReference, const metagame::RemoteOffer& offer,
                               const std::string& location, Callback presented, Callback finished) = 0;
  virtual void ShowArenaOffer(engine::Transform* positionReference, const metagame::ArenaOfferPackData& offer,
                              const std::string& location, Callback presented, Callback finished) = 0;
  virtual void ShowPiggyBankOffer(const std::string& location, Callback presented, Callback finished) = 0;
  virtual void ShowDoubleLossOffer(Callback finished) = 0;
};

}  // namespace main_hub
