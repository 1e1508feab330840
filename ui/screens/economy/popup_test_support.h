#pragma once

// For the wallet's and the popups' tests: the screen bench with the
// economy's builders over the player-state fixture, a screen to lay them
// over (the shared window, at depth 0), a picture client whose answers the
// test gives, the wallet built over them, and attribute rows made from
// plain values.

#include <memory>
#include <string>
#include <vector>

#include "assets/items/attribute_displayers.h"
#include "assets/items/item_attribute_data.h"
#include "assets/items/item_attribute_test_support.h"
#include "core/connection/request_canceler.h"
#include "metagame/clients/picture_client.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/economy/wallet_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace economy::testing {

// Answers an empty URL at once with "placeholder"; records the others (ids
// from 1) until Answer names them with their URL.
class FakePictures final : public metagame::IPictureClient, public core::ICancelableClient {
 public:
  struct Request {
    std::string url;
    Callback callback;
    int32_t timeout = 0;
    bool cancelled = false;
  };
  ui::Sprite GetCoachSprite() const override { return ui::Sprite::Named("coach"); }
  std::optional<ui::Sprite> GetCachedPicture(const std::string&) const override { return std::nullopt; }
  ui::Sprite GetCachedPictureOrPlaceholder(const std::string&) const override { return GetPlaceholderPicture(); }
  int32_t GetPicture(const std::string& baseUrl, engine::Weak<engine::GameObject>, Callback callback,
                     int32_t requestTimeout) override {
    if (baseUrl.empty()) {
      callback(GetPlaceholderPicture());
      return 0;
    }
    requests.push_back({baseUrl, std::move(callback), requestTimeout});
    return static_cast<int32_t>(requests.size());
  }
  ui::Sprite GetPlaceholderPicture() const override { return ui::Sprite::Named("placeholder"); }
  void CancelRequest(int32_t request) override { requests.at(static_cast<size_t>(request - 1)).cancelled = true; }
  void Answer(size_t index) {
    if (!requests.at(index).cancelled) requests[index].callback(ui::Sprite::Named(requests[index].url));
  }

  std::vector<Request> requests;
};

class PopupRig {
 public:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  PopupRig() {
    RegisterViewBuilders(bench.World());
    login.LoadAll();
  }

  metagame::PlayerCache& Player() const { return *login.Caches().PlayerCache; }
  // A new screen to lay the wallet or a popup over.
  std::shared_ptr<Host> NewHost() { return std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder); }
  // A row of `value` out of 100, shown whole, its icon named after its type.
  assets::ItemAttributeData Attribute(gameplay_data::AttributeIdentifierType type, float value, bool relevant = true) {
    assets::ItemAttributeData row(std::make_shared<assets::IntegerDisplayFormatter>(), type, value, 100.0f, relevant,
                                  localization);
    row.SetAttributeSprite(engine::Sprite::Named("icon" + std::to_string(static_cast<int>(type))));
    return row;
  }
  std::shared_ptr<WalletViewController> NewWallet() {
    return std::make_shared<WalletViewController>(bench.World(), bench.Builder(kWalletViewTemplate), Player(), pictures,
                                                  bench.AudioPlayer());
  }

  testing_screens::ScreenBench bench;
  testing_support::FixtureLogin login;
  std::shared_ptr<FakePictures> pictures = std::make_shared<FakePictures>();
  assets::testing::FakeLocalization localization;
};

}  // namespace economy::testing
