#include "ui/screens/match_flow/champion_badge_view.h"

namespace match_flow {

namespace {

std::string Localized(metagame::IMetagameLocalization* texts, const std::string& key) {
  if (key.empty()) return "";
  return texts ? texts->GetLocalizedString(key, {}) : key;
}

}  // namespace

void ChampionBadgeView::Setup(const assets::ChampionBadgeAssets& art, const std::optional<engine::Sprite>& baseSprite,
                              const std::optional<engine::Sprite>& whitesSprite,
                              metagame::IMetagameLocalization* texts) {
  if (ui::Image* image = _badgeBase.Get()) image->SetSprite(baseSprite);
  if (ui::Image* image = _badgeWhites.Get()) image->SetSprite(whitesSprite);
  if (ui::Text* text = _classText.Get()) text->SetText(Localized(texts, art.playerClassKey));
  if (ui::Text* text = _titleText.Get()) text->SetText(Localized(texts, art.nameKey));
}

void ChampionBadgeView::SetupName(const std::string& name) {
  if (ui::Text* text = _nameText.Get()) text->SetText(name);
}

void ChampionBadgeView::SetupPicture(const engine::Sprite& sprite) {
  if (ui::Image* image = _picture.Get()) image->SetSprite(sprite);
}

}  // namespace match_flow
