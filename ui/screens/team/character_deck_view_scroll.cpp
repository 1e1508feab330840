/*
 * Feeds the card list as its delegate and keeps a cursor, _cardSelected, in step with the list's
 * scroll offset. Setup stores the records and callbacks, and CellForIndex hands them to each card
 * the list asks for. Update then runs the loop: it fits the margins, makes the first jump once,
 * and on later frames clamps the offset before moving the cursor. Jumps and drags only steer the
 * list; the cursor follows from the offset in Update.
 */
#include "ui/screens/team/character_deck_view_scroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/easing.h"

namespace team {

// The records and callbacks are stored before ReloadData, because the delegate methods that answer
// the list read them. The first jump to selectedIndex is left to Update, once the margins have
// been tried.
void CharacterDeckViewScroll::Setup(int selectedIndex, CharacterDeckInfos records, IndexAction upgrade,
                                    IndexAction equip, IndexAction compare, IndexAction locked,
                                    IndexAction cardSelected, IndexAction cursorTransition) {
  _cardSelected = selectedIndex;
  _records = std::move(records);
  _upgrade = std::move(upgrade);
  _equip = std::move(equip);
  _compare = std::move(compare);
  _locked = std::move(locked);
  _cardSelectedEvent = std::move(cardSelected);
  _cursorTransition = std::move(cursorTransition);
  if (ui::RecyclingList* list = _list.Get()) {
    list->SetDelegate(this);
    list->ReloadData();
  }
}

void CharacterDeckViewScroll::OnDestroy() {
  // The delegate is cleared only while it is still this object, so one installed later by someone
  // else stays in place.
  if (ui::RecyclingList* list = _list.Get(); list && list->Delegate() == this) list->SetDelegate(nullptr);
}

int CharacterDeckViewScroll::CellCount(ui::RecyclingList&) { return _records ? static_cast<int>(_records->size()) : 0; }

float CharacterDeckViewScroll::CellSize(ui::RecyclingList&, int) { return kCardWidth; }

ui::RecyclingListCell* CharacterDeckViewScroll::CellForIndex(ui::RecyclingList& list, int dataIndex) {
  auto* card = dynamic_cast<CharacterDeckCardView*>(list.GetCell(_cardTemplate));
  if (card) card->Setup(*this, dataIndex, _records, _upgrade, _equip, _compare, _locked);
  return card;
}

// The size is cast to int before the subtraction, so an empty list gives -1 instead of a wrapped
// unsigned value. Clamp relies on that to do nothing without cards.
int CharacterDeckViewScroll::LastIndex() const { return _records ? static_cast<int>(_records->size()) - 1 : -1; }

// Gives the offset that Clamp and the cursor measure a card from. The leading padding is taken off
// for every card but the first, whose position is used as the list reports it.
float CharacterDeckViewScroll::CardPositionGet(int index) const {
  const ui::RecyclingList* list = _list.Get();
  if (!list) return 0.0f;
  const float start = list->ScrollPositionForIndex(index);
  return index != 0 ? start - list->PaddingBefore() : start;
}

float CharacterDeckViewScroll::CardPositionDiffGet(int index) const {
  const ui::RecyclingList* list = _list.Get();
  return CardPositionDiffGet(list ? list->ScrollPosition() : 0.0f, index);
}

// With the default fields a card 459.5 away has share 0.5 and scale 0.925, and from 919 on it
// stays at 0.85. A _scaleDistance of zero or less skips the division and gives the full shrink at
// once.
float CharacterDeckViewScroll::CardScaleCalculate(int index) const {
  const float distance = std::fabs(CardPositionDiffGet(index));
  const float share = _scaleDistance > 0.0f ? std::min(distance / _scaleDistance, 1.0f) : 1.0f;
  return 1.0f - share * _scaleOffset;
}

bool CharacterDeckViewScroll::IsScrolling() const {
  const ui::RecyclingList* list = _list.Get();
  return list && list->IsScrolling();
}

void CharacterDeckViewScroll::Update() {
  ui::RecyclingList* list = _list.Get();
  if (!list) return;
  // Margins come before the first jump, since the padding enters into where the cards stand.
  UpdateMargins();
  if (!_initialJumpDone) {
    CardSelectedSet(_cardSelected, false);
    _initialJumpDone = true;
    return;
  }
  Clamp();
  UpdateSelected(list->ScrollPosition());
}

void CharacterDeckViewScroll::UpdateMargins() {
  const ui::RectTransform* viewport = _viewport.Get();
  ui::RecyclingList* list = _list.Get();
  if (!viewport || !list) return;
  const float width = viewport->Size().x;
  if (width == _lastViewportWidth) return;
  _lastViewportWidth = width;
  // The margin is half the difference between card and viewport, cut to whole units: a viewport
  // 1920 wide gives |459.5 - 960| = 500.5, so 500.
  const auto margin = static_cast<float>(static_cast<int>(std::fabs(kCardWidth * 0.5f - width * 0.5f)));
  list->SetPadding(margin, margin);
}

void CharacterDeckViewScroll::Clamp() {
  ui::RecyclingList* list = _list.Get();
  if (LastIndex() < 0) return;
  // Past either end the content stops dead at the end card.
  const float position = list->ScrollPosition();
  const float last = CardPositionGet(LastIndex());
  if (position < 0.0f) {
    list->SetScrollPosition(0.0f);
    list->SetVelocity(0.0f);
  } else if (position > last) {
    list->SetScrollPosition(last);
    list->SetVelocity(0.0f);
  }
}

// With ratio 0.5 the threshold is 459.5. If neighbours lie 919 apart, an offset 460 past the card
// moves the cursor on, and the new difference of -459 keeps it there. A ratio above 0.5 would
// shrink the threshold below half a card and let the cursor bounce between two neighbours.
void CharacterDeckViewScroll::UpdateSelected(float scrollPosition) {
  const float threshold = (1.0f - _selectedAreaRatio) * kCardWidth;
  const float d = CardPositionDiffGet(scrollPosition, _cardSelected);
  if (d > threshold) {
    ++_cardSelected;
  } else if (d < -threshold) {
    --_cardSelected;
  } else {
    return;
  }
  if (_cursorTransition) _cursorTransition(_cardSelected);
}

void CharacterDeckViewScroll::CardSelectedSet(int index, bool animate) {
  ui::RecyclingList* list = _list.Get();
  if (!list) return;
  // Set before the jump starts, so that a completion run inside the call would still leave it
  // false. The callback holds a weak reference because this component may be gone when the jump
  // ends.
  _jumping = true;
  const engine::Weak<CharacterDeckViewScroll> self(this);
  list->JumpToIndex(index, 0.5f, 0.5f, false, ui::Ease::kLinear, animate ? kJumpSeconds : 0.0f, [self] {
    CharacterDeckViewScroll* scroll = self.Get();
    if (!scroll) return;
    scroll->_jumping = false;
    if (scroll->_cardSelectedEvent) scroll->_cardSelectedEvent(scroll->_cardSelected);
  });
}

bool CharacterDeckViewScroll::DismissNewTag(int index) {
  if (!_records || index < 0 || index >= static_cast<int>(_records->size())) return false;
  CharacterDeckInfo& record = (*_records)[static_cast<size_t>(index)];
  ui::RecyclingList* list = _list.Get();
  auto* card = list ? dynamic_cast<CharacterDeckCardView*>(list->CellAtIndex(index)) : nullptr;
  if (card && card->Active()) {
    const engine::Weak<CharacterDeckViewScroll> self(this);
    card->DismissNewTag(
        [self] {
          if (CharacterDeckViewScroll* scroll = self.Get()) scroll->RefreshVisibleCards();
        },
        kNewTagDismissDelay, false);
    // The flag is cleared at once, while the card's tag goes only after the delay. Without an
    // active card the record stays as it is, and the result just tells whether it was already
    // seen.
    record.IsNew = false;
  }
  return !record.IsNew;
}

void CharacterDeckViewScroll::RefreshVisibleCards() {
  if (ui::RecyclingList* list = _list.Get()) list->RefreshVisibleCells();
}

void CharacterDeckViewScroll::OnBeginDrag(ui::PointerEventData&) {
  _dragging = true;
  if (ui::RecyclingList* list = _list.Get()) list->SetSnapping(false);
}

void CharacterDeckViewScroll::OnEndDrag(ui::PointerEventData&) {
  // Cleared first, because OnPointerUp returns early while a drag is on. A pointer release that
  // arrives before the end of the drag therefore does nothing, and the snap starts from here.
  _dragging = false;
  OnPointerUp();
}

void CharacterDeckViewScroll::OnPointerUp(ui::PointerEventData&) { OnPointerUp(); }

void CharacterDeckViewScroll::OnPointerUp() {
  ui::RecyclingList* list = _list.Get();
  if (_dragging || !list) return;
  list->SetSnapping(true);
  if (std::fabs(list->Velocity()) <= list->SnapVelocityThreshold()) list->Snap();
}

}  // namespace team
