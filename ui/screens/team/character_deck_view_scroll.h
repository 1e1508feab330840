#pragma once

// The carousel of the character deck screen: one kCardWidth card per
// record in a horizontal recycling list, with side margins that let the
// first and the last card stand in the middle of the viewport. Released, it
// snaps to a card (at once when slow, by the list's own snapping after a
// fast fling); the cursor (CardSelected) follows the scroll position one
// card per frame at most, each move reported; a jump centres a card in
// kJumpSeconds and then reports the card under the cursor. Cards shrink
// with their distance from the centre. It sits on the list's object as the
// list's delegate and hears its drags. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/weak.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/recycling_list.h"
#include "ui/screens/team/character_deck_card_view.h"
#include "ui/screens/team/character_deck_info.h"

namespace team {

class CharacterDeckViewScroll : public engine::Component,
                                public ui::IRecyclingListDelegate,
                                public ui::IBeginDragHandler,
                                public ui::IEndDragHandler,
                                public ui::IPointerDownHandler,
                                public ui::IPointerUpHandler {
 public:
  using IndexAction = CharacterDeckCardView::IndexAction;

  static constexpr float kCardWidth = 919.0f;
  static constexpr float kJumpSeconds = 0.2f;
  static constexpr float kNewTagDismissDelay = 5.0f;

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _viewport;
  engine::Weak<ui::RecyclingList> _list;
  // The card's template (a CharacterDeckCardView on its root).
  std::string _cardTemplate;
  float _selectedAreaRatio = 0.5f;
  float _scaleDistance = kCardWidth;
  float _scaleOffset = 0.15f;

  void Setup(int selectedIndex, CharacterDeckInfos records, IndexAction upgrade, IndexAction equip, IndexAction compare,
             IndexAction locked, IndexAction cardSelected, IndexAction cursorTransition);

  int CardSelected() const { return _cardSelected; }
  void CardSelectedSet(int index, bool animate);
  float CardPositionGet(int index) const;
  float CardPositionDiffGet(int index) const;
  float CardPositionDiffGet(float scrollPosition, int index) const { return scrollPosition - CardPositionGet(index); }
  float CardScaleCalculate(int index) const;
  bool IsScrolling() const;
  bool IsJumping() const { return _jumping; }
  // Dismisses the new tag of the card on screen for `index` after
  // kNewTagDismissDelay and clears its record's flag; true when the record
  // is no longer new.
  bool DismissNewTag(int index);
  void RefreshVisibleCards();

  // ---- The list's delegate ----
  int CellCount(ui::RecyclingList& list) override;
  float CellSize(ui::RecyclingList& list, int dataIndex) override;
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int dataIndex) override;

  void OnBeginDrag(ui::PointerEventData& data) override;
  void OnEndDrag(ui::PointerEventData& data) override;
  void OnPointerDown(ui::PointerEventData&) override {}
  void OnPointerUp(ui::PointerEventData& data) override;
  // The release of a card's tap area.
  void OnPointerUp();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateMargins();
  void Clamp();
  void UpdateSelected(float scrollPosition);
  int LastIndex() const;

  int _cardSelected = 0;
  CharacterDeckInfos _records;
  bool _initialJumpDone = false;
  bool _dragging = false;
  float _lastViewportWidth = -1.0f;
  bool _jumping = false;
  IndexAction _upgrade, _equip, _compare, _locked, _cardSelectedEvent, _cursorTransition;
};

}  // namespace team
