/*
 * Fills the popup's panels and settings rows and turns the player's row choices back into match
 * settings. Setup comes first: it stores the mode, the texts and the offered tours, which
 * SetupOptions then uses to build the rows, and SetWaiting later switches between the panel of
 * that mode and the locked state. The rows and the mute buttons hold the current choices
 * themselves, so LevelCap, TourId, AllStrings and Muted read them live instead of from a copy.
 * Template fields are weak and looked up at each use, so a missing control is skipped and its
 * getter falls back to a default.
 */
#include "ui/screens/social/friendly_match_popup_view.h"

#include <algorithm>
#include <set>
#include <utility>

namespace social {

namespace {

void Show(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

template <typename T>
void ShowComponent(const engine::Weak<T>& component, bool shown) {
  if (T* live = component.Get()) live->GetGameObject().SetActive(shown);
}

// A button the template does not have is passed over, and its click handler is dropped with it.
void Bind(const engine::Weak<ui::Button>& button, std::function<void()> click) {
  if (ui::Button* live = button.Get()) live->AddListener(std::move(click));
}

}  // namespace

// The handlers look up the stored callbacks at the moment of the click, so SetupCallback may come
// after waking and may replace them without binding again. A click before that does nothing,
// because Invoke skips an empty callback.
void FriendlyMatchPopupView::Awake() {
  MainCanvasView::Awake();
  // The template's wiring: for the view's whole life.
  Bind(_btClose, [this] { CloseClick(); });
  Bind(_btSend, [this] { SendRequestClick(); });
  Bind(_btAccept, [this] { AcceptClick(); });
  Bind(_btRefuse, [this] { RefuseClick(); });
  // Both mute buttons run the same toggle: only one of them shows at a time, and a click swaps
  // them.
  Bind(_btMuteActive, [this] { MuteClick(); });
  Bind(_btMute, [this] { MuteClick(); });
}

std::vector<metagame::TourConfig> FriendlyMatchPopupView::ValidTours(const std::vector<metagame::TourConfig>& tours) {
  std::vector<metagame::TourConfig> valid;
  std::set<std::string> names;
  for (const metagame::TourConfig& tour : tours) {
    if (tour.IsPractice()) continue;
    // insert reports false for a name already seen, so tours named A, B, A give the first A and B,
    // in that order. Row options are built from this list, which makes an option's index a
    // position in it.
    if (names.insert(tour.TourNameKey()).second) valid.push_back(tour);
  }
  return valid;
}

void FriendlyMatchPopupView::Setup(const metagame::FriendInfo& friendInfo, bool isCreatingRequest, bool tourSelection,
                                   const std::vector<metagame::TourConfig>& tours,
                                   FriendCellView::ActionRequestPicture pictureSource,
                                   metagame::IMetagameLocalization& texts) {
  _friend = friendInfo;
  _isCreatingRequest = isCreatingRequest;
  _texts = &texts;
  // TourIdToIndex and TourIndexToId work on this filtered list, so it has to be in place before
  // the rows are filled or read.
  _tourConfigs = ValidTours(tours);
  if (FriendCellView* cell = _cellPlayer.Get()) {
    cell->GetGameObject().SetActive(true);
    cell->Setup(friendInfo, std::move(pictureSource), nullptr, nullptr, false, false, false);
  }
  Show(_pnRequest, isCreatingRequest);
  Show(_pnResponse, !isCreatingRequest);
  ShowMuted(false);
  Show(_pnWaiting, false);
  ShowComponent(_settingsTour, tourSelection);
  // Stopping first rewinds an effect that may still be running from an earlier opening.
  if (framework::effects::FxActionPlayer* enter = _animEnter.Get()) {
    enter->Stop();
    enter->Play();
  }
}

void FriendlyMatchPopupView::SetupOptions(int32_t maxLevel) { SetupRows(maxLevel, 0, 0, 0, _isCreatingRequest); }

void FriendlyMatchPopupView::SetupOptions(const metagame::BattleRequestInfo& request, int32_t maxLevel) {
  // No cap travels as maxLevel + 1; a cap the rows have no option for shows as none rather than as a wrong level.
  const int32_t cap = request.LevelCap() >= 1 && request.LevelCap() <= maxLevel ? request.LevelCap() : 0;
  // With maxLevel 10, a cap of 7 selects option 7, while 11 or 0 selects option 0, no cap. For the
  // strings row, option 0 is all strings and option 1 is nylon only, which AllStrings relies on.
  SetupRows(maxLevel, cap, TourIdToIndex(request.TourId()), request.AllowAllStrings() ? 0 : 1, _isCreatingRequest);
}

void FriendlyMatchPopupView::SetupRows(int32_t maxLevel, int32_t levelCap, int32_t tourIndex, int32_t stringsOption,
                                       bool active) {
  if (FriendlyMatchSettingsView* row = _settingsMaxCardLevel.Get()) {
    // The no-cap text takes index 0, so the option at index n is level n and LevelCap can return
    // the selected index unchanged. Another entry put before the levels would shift every cap.
    std::vector<std::string> options{Localized(kNoCapKey)};
    for (int32_t level = 1; level <= maxLevel; ++level) options.push_back(Localized(kLevelKey, {level}));
    row->Setup(Localized(kMaxCardLevelTitleKey), std::move(options), levelCap, active);
  }
  if (FriendlyMatchSettingsView* row = _settingsTour.Get()) {
    std::vector<std::string> options;
    for (const metagame::TourConfig& tour : _tourConfigs) options.push_back(Localized(tour.TourNameKey()));
    row->Setup(Localized(kTourTitleKey), std::move(options), tourIndex, active);
  }
  if (FriendlyMatchSettingsView* row = _settingsStrings.Get()) {
    row->Setup(Localized(kStringsTitleKey), {Localized(kAllStringsKey), Localized(kOnlyNylonKey)}, stringsOption,
               active);
  }
}

void FriendlyMatchPopupView::SetupCallback(Action send, Action refuse, Action accept, Action close) {
  _sendRequestClick = std::move(send);
  _refuseRequestClick = std::move(refuse);
  _acceptRequestClick = std::move(accept);
  _closeClick = std::move(close);
}

void FriendlyMatchPopupView::SetCloseVisible(bool visible) { ShowComponent(_btClose, visible); }

void FriendlyMatchPopupView::SetWaiting(bool waiting) {
  Show(_pnRequest, !waiting && _isCreatingRequest);
  Show(_pnResponse, !waiting && !_isCreatingRequest);
  if (waiting) {
    Show(_pnWaiting, _isCreatingRequest);
    SetRowsActive(false);
  } else {
    Show(_pnWaiting, false);
    // In answer mode the rows stay fixed, since they show the sender's terms and SetupRows already
    // built them inactive.
    if (_isCreatingRequest) SetRowsActive(true);
  }
}

void FriendlyMatchPopupView::SetRowsActive(bool active) {
  for (const auto* row : {&_settingsMaxCardLevel, &_settingsTour, &_settingsStrings}) {
    if (FriendlyMatchSettingsView* live = row->Get()) active ? live->Activate() : live->Deactivate();
  }
}

void FriendlyMatchPopupView::ShowMuted(bool muted) {
  ShowComponent(_btMuteActive, muted);
  ShowComponent(_btMute, !muted);
}

int32_t FriendlyMatchPopupView::LevelCap() const {
  const FriendlyMatchSettingsView* row = _settingsMaxCardLevel.Get();
  return row ? row->CurSel() : 0;
}

std::string FriendlyMatchPopupView::TourId() const {
  const FriendlyMatchSettingsView* row = _settingsTour.Get();
  return TourIndexToId(row ? row->CurSel() : 0);
}

bool FriendlyMatchPopupView::AllStrings() const {
  const FriendlyMatchSettingsView* row = _settingsStrings.Get();
  return !row || row->CurSel() == 0;
}

// The visible button is the only record of the mute choice. It reads the button's own active flag,
// so callers can still ask after SetWaiting has hidden the answer panel.
bool FriendlyMatchPopupView::Muted() const {
  const ui::Button* on = _btMuteActive.Get();
  return on && on->GetGameObject().ActiveSelf();
}

int32_t FriendlyMatchPopupView::TourIdToIndex(const std::string& tourId) const {
  const auto it = std::find_if(_tourConfigs.begin(), _tourConfigs.end(),
                               [&](const metagame::TourConfig& tour) { return tour.TourId() == tourId; });
  return it == _tourConfigs.end() ? 0 : static_cast<int32_t>(it - _tourConfigs.begin());
}

std::string FriendlyMatchPopupView::TourIndexToId(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= _tourConfigs.size()) return {};
  return _tourConfigs[static_cast<size_t>(index)].TourId();
}

// Before Setup has supplied the texts, the key itself is returned.
std::string FriendlyMatchPopupView::Localized(const std::string& key,
                                              const services::LocalizationArguments& arguments) const {
  return _texts ? _texts->GetLocalizedString(key, arguments) : key;
}

}  // namespace social
