#pragma once

// IMainHubTourSceneLoader loads a tour's arena behind the hub for the
// screens over it (the tour selection, the tournament screens, the
// friendly-match popup). Loads are serialised by the hub. The hub
// implements it. Frame-loop only.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/resources.h"

namespace main_hub {

class IMainHubTourSceneLoader {
 public:
  virtual ~IMainHubTourSceneLoader() = default;
  // Makes sure the tour's bundles are there (possibly through the download
  // popup) and loads its arena: `completionCallback` once it is loaded and
  // active, `cancelCallback` when there is nothing to load or the player
  // cancels the download. Either may be empty; after a failure neither runs.
  virtual void LoadTourArena(const std::string& tourId, std::function<void()> completionCallback,
                             std::function<void()> cancelCallback,
                             std::optional<engine::ThreadPriority> threadPriority) = 0;
  // Marks a load as running and shows the background image over the arena.
  virtual void StartLoadingTour() = 0;
  // Marks it over and hides the background image.
  virtual void FinishLoadingTour() = 0;
};

}  // namespace main_hub
