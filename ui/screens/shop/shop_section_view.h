#pragma once

// The mechanics the catalogue sections of the shop tab share (bags,
// strings, coins, skins, and the gems section's view):
// - ShopSectionCell<TInfo> is a cell holding a copy of its record, its entry
//   effect and its click action, which a tap (Clicked, bound to the cell's
//   button in its template) calls with the stored record.
// - ShopCellsView<TCell> owns a section's cells in display order: SetParent
//   moves them, in order, under the grid; TransitionEnter plays the title's
//   entry, then every cell's after one delay, the given completion carried
//   by the last cell only, so it never runs for an empty section.
// - ShopSectionView<TCell, TInfo> builds them: Setup destroys every cell it
//   holds, then builds one per record from the cell template in order,
//   keeping them in the list and in a map by cellId (a later record with the
//   same id takes over the map entry only).
// - ShopSectionViewController<TView, TInfo> builds the cells from its
//   records (SetupCells), hands a tapped record to CellUsed, holds the
//   section title and the entry delay, and plays the entry on Present.
// TCell needs SetupCell (record) and TransitionEnter (delay, completion);
// TInfo a string cellId. Frame-loop only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shop/shop_section_title.h"

namespace shop {

template <typename TInfo>
class ShopSectionCell : public engine::Component {
 public:
  using CellAction = std::function<void(const TInfo&)>;
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // Stores the record; a derived cell also shows it.
  virtual void SetupCell(const TInfo& info) { _cellInfo = info; }
  void SetupCallback(CellAction action) { _openCallback = std::move(action); }
  // Bound to the cell's button in its template.
  void Clicked() {
    if (_openCallback) _openCallback(_cellInfo);
  }
  // The entry effect forward (Exit: backward) after `delay`; the completion
  // at once without an effect.
  void TransitionEnter(double delay, Action completion) {
    framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
  }
  void TransitionExit(double delay, Action completion) {
    framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
  }

  const TInfo& CellInfo() const { return _cellInfo; }

 protected:
  TInfo _cellInfo{};

 private:
  CellAction _openCallback;
};

// The live cells of a section in display order, its grid and its title.
template <typename TCell>
class ShopCellsView : public framework::RegularView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  // Lays the cells out in child order.
  engine::Weak<engine::GameObject> _gridLayout;

  // Destroys every cell and empties the list.
  void Clear() {
    for (const engine::Weak<TCell>& weak : _instancesList) {
      if (TCell* cell = weak.Get()) GetWorld().Destroy(&cell->GetGameObject());
    }
    _instancesList.clear();
  }
  // The live cells in display order.
  std::vector<TCell*> GetCellList() const {
    std::vector<TCell*> cells;
    for (const engine::Weak<TCell>& weak : _instancesList) {
      if (TCell* cell = weak.Get()) cells.push_back(cell);
    }
    return cells;
  }
  // Moves the cells, in order, under the grid, keeping their local placement.
  void SetParent() {
    engine::GameObject* grid = _gridLayout.Get();
    if (!grid) return;
    for (TCell* cell : GetCellList()) cell->GetGameObject().SetParent(grid, false);
  }
  void SetSectionTitle(ShopSectionTitle* title) { _sectionTitle = title; }
  ShopSectionTitle* GetSectionTitle() const { return _sectionTitle.Get(); }
  // The title's entry, then every cell's after `delay`; the last cell
  // carries `completion`.
  void TransitionEnter(double delay, Action completion) {
    if (ShopSectionTitle* title = _sectionTitle.Get()) title->TransitionEnter(nullptr);
    const std::vector<TCell*> cells = GetCellList();
    for (size_t i = 0; i < cells.size(); ++i) {
      cells[i]->TransitionEnter(delay, i + 1 == cells.size() ? std::move(completion) : Action());
    }
  }

 protected:
  // A new cell of `cellTemplate` appended to the list; null when the template builds none.
  TCell* AddCell(const std::string& cellTemplate) {
    TCell* cell = GetWorld().template Instantiate<TCell>(cellTemplate, &GetGameObject());
    if (cell) _instancesList.emplace_back(cell);
    return cell;
  }

  std::vector<engine::Weak<TCell>> _instancesList;
  engine::Weak<ShopSectionTitle> _sectionTitle;
};

template <typename TCell, typename TInfo>
class ShopSectionView : public ShopCellsView<TCell> {
 public:
  // ---- Template fields ----
  // The builder of one cell.
  std::string _cellTemplate;

  // Clear, then one cell per record in order, each set up with its record.
  void Setup(const std::vector<TInfo>& infos) {
    Clear();
    for (const TInfo& info : infos) {
      TCell* cell = this->AddCell(_cellTemplate);
      if (!cell) continue;
      _cells[info.cellId] = cell;
      cell->SetupCell(info);
    }
  }
  // Destroys every cell and empties the list and the map.
  void Clear() {
    ShopCellsView<TCell>::Clear();
    _cells.clear();
  }
  // The cell of the record with that id, or null.
  TCell* GetCellWithId(const std::string& cellId) const {
    const auto found = _cells.find(cellId);
    return found == _cells.end() ? nullptr : found->second.Get();
  }

 protected:
  std::map<std::string, engine::Weak<TCell>> _cells;
};

template <typename TView, typename TInfo>
class ShopSectionViewController : public framework::ViewControllerImplementation<TView> {
 public:
  using Action = std::function<void()>;

  // The records, the cells from them (the old ones destroyed first), every
  // cell's action set to CellUsed, then the cells under the grid.
  virtual void SetupCells() {
    TView* view = this->TView();
    if (!view) return;
    view->Setup(GetCellsInfo());
    SetCellCallbacks();
    view->SetParent();
  }
  void SetSectionTitle(ShopSectionTitle* title) {
    if (TView* view = this->TView()) view->SetSectionTitle(title);
  }
  ShopSectionTitle* GetSectionTitle() const {
    TView* view = this->TView();
    return view ? view->GetSectionTitle() : nullptr;
  }
  void SetTransitionDelay(double seconds) { _transitionDelay = seconds; }
  double TransitionDelay() const { return _transitionDelay; }
  void TransitionEnter(double delay, Action completion) {
    if (TView* view = this->TView()) view->TransitionEnter(delay, std::move(completion));
  }
  // The entry after the held delay, with a completion that does nothing.
  void Present() override { TransitionEnter(_transitionDelay, nullptr); }
  void Dismiss() override {}

 protected:
  // Builds the view from its template (throws as the base does).
  ShopSectionViewController(engine::World& world, const std::string& viewTemplate)
      : framework::ViewControllerImplementation<TView>(world, viewTemplate) {}

  // Every cell's action set to CellUsed.
  void SetCellCallbacks() {
    TView* view = this->TView();
    if (!view) return;
    // The cells' taps reach the controller only while it lives.
    const std::weak_ptr<framework::ViewController> alive = this->weak_from_this();
    for (auto* cell : view->GetCellList()) {
      cell->SetupCallback([this, alive](const TInfo& info) {
        if (!alive.expired()) CellUsed(info);
      });
    }
  }
  // The section's records in display order.
  virtual std::vector<TInfo> GetCellsInfo() = 0;
  // A tapped cell's record; the section hands it to the shop tab.
  virtual void CellUsed(const TInfo& info) = 0;

 private:
  double _transitionDelay = 0.0;
};

}  // namespace shop
