#pragma once

// FriendlyMatchPopupView is the friendly-match popup's canvas view: the friend's row, the three settings rows (card
// level cap, tour, strings rule), the send panel of a new challenge, the accept and refuse panel with the mute
// toggle of a received one, a waiting indicator and the close control. It shows what its controller tells it and
// reads the chosen settings back from its rows; the clicks go to the controller's callbacks. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "metagame/models/battle_request_info.h"
#include "metagame/models/friend_info.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/social/friend_cell_view.h"
#include "ui/screens/social/friendly_match_settings_view.h"

namespace social {

class FriendlyMatchPopupView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kNoCapKey = "social_friendly_match_no_cap";
  static constexpr const char* kLevelKey = "level_small_label";
  static constexpr const char* kMaxCardLevelTitleKey = "social_friendly_match_max_card_level";
  static constexpr const char* kTourTitleKey = "social_friendly_match_tour";
  static constexpr const char* kAllStringsKey = "social_friendly_match_all_strings";
  static constexpr const char* kOnlyNylonKey = "social_friendly_match_only_nylon";
  static constexpr const char* kStringsTitleKey = "social_friendly_match_strings";

  // ---- Template fields ----
  // The controls are bound to the click handlers when the view wakes.
  engine::Weak<ui::Button> _btClose;
  engine::Weak<FriendCellView> _cellPlayer;
  engine::Weak<engine::GameObject> _pnRequest;
  engine::Weak<ui::Button> _btSend;
  engine::Weak<engine::GameObject> _pnResponse;
  engine::Weak<ui::Button> _btAccept;
  engine::Weak<ui::Button> _btRefuse;
  engine::Weak<engine::GameObject> _pnWaiting;
  engine::Weak<ui::Button> _btMuteActive;
  engine::Weak<ui::Button> _btMute;
  engine::Weak<FriendlyMatchSettingsView> _settingsMaxCardLevel;
  engine::Weak<FriendlyMatchSettingsView> _settingsTour;
  engine::Weak<FriendlyMatchSettingsView> _settingsStrings;
  engine::Weak<framework::effects::FxActionPlayer> _animEnter;

  // The tours a friendly match may be played on: `tours` in order without practice tours, the first of each name.
  static std::vector<metagame::TourConfig> ValidTours(const std::vector<metagame::TourConfig>& tours);

  // Shows the friend's row (no position, no play control) with `pictureSource`, the send panel in create mode or
  // the answer panel otherwise, the mute toggle off, the tour row only with `tourSelection`, and plays the entry
  // effect from its start. REQUIRES: `texts` outlives the view.
  void Setup(const metagame::FriendInfo& friendInfo, bool isCreatingRequest, bool tourSelection,
             const std::vector<metagame::TourConfig>& tours, FriendCellView::ActionRequestPicture pictureSource,
             metagame::IMetagameLocalization& texts);
  // The rows at their first options: no cap, the first tour, all strings.
  void SetupOptions(int32_t maxLevel);
  // The rows at the request's values; a cap of none (`maxLevel` + 1) or one the rows do not offer shows as no cap.
  void SetupOptions(const metagame::BattleRequestInfo& request, int32_t maxLevel);
  void SetupCallback(Action send, Action refuse, Action accept, Action close);
  void SetCloseVisible(bool visible);
  // Waiting hides both panels and fixes the rows, showing the waiting indicator in create mode only; not waiting
  // shows the mode's panel and, in create mode, frees the rows.
  void SetWaiting(bool waiting);

  void SendRequestClick() { Invoke(_sendRequestClick); }
  void RefuseClick() { Invoke(_refuseRequestClick); }
  void AcceptClick() { Invoke(_acceptRequestClick); }
  void CloseClick() { Invoke(_closeClick); }
  void MuteClick() { ShowMuted(!Muted()); }

  // 0 for no cap, else the cap's level.
  int32_t LevelCap() const;
  // Empty without tours.
  std::string TourId() const;
  bool AllStrings() const;
  bool Muted() const;
  // 0 when no offered tour has that id.
  int32_t TourIdToIndex(const std::string& tourId) const;
  // Empty outside the offered tours.
  std::string TourIndexToId(int32_t index) const;

  bool IsCreatingRequest() const { return _isCreatingRequest; }
  const std::vector<metagame::TourConfig>& TourConfigs() const { return _tourConfigs; }

 protected:
  void Awake() override;

 private:
  static void Invoke(const Action& action) {
    if (action) action();
  }
  void ShowMuted(bool muted);
  void SetRowsActive(bool active);
  void SetupRows(int32_t maxLevel, int32_t levelCap, int32_t tourIndex, int32_t stringsOption, bool active);
  std::string Localized(const std::string& key, const services::LocalizationArguments& arguments = {}) const;

  // Frame-loop state.
  Action _sendRequestClick;
  Action _refuseRequestClick;
  Action _acceptRequestClick;
  Action _closeClick;
  metagame::FriendInfo _friend;
  bool _isCreatingRequest = false;
  std::vector<metagame::TourConfig> _tourConfigs;
  metagame::IMetagameLocalization* _texts = nullptr;
};

}  // namespace social
