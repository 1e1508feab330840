/*
 * Paints a champion badge from its art record and the sprites the caller has already obtained.
 * Setup applies the whole look of the level and ends with SetupTitle, which can also be called
 * alone; the player's name and picture have their own setters, which Setup does not touch, so
 * these may come in any order. Each widget is looked up through its weak reference just before
 * use, so a missing part does not stop the rest.
 */
#include "ui/screens/match_flow/champion_badge_view.h"

#include "metagame/models/metagame_utils.h"

namespace match_flow {

namespace {

// An empty key gives empty text without a lookup; without a localization the key itself is shown.
std::string Localized(metagame::IMetagameLocalization* texts, const std::string& key) {
  if (key.empty()) return "";
  return texts ? texts->GetLocalizedString(key, {}) : key;
}

void Tint(const engine::Weak<ui::Image>& image, engine::Color color) {
  if (ui::Image* live = image.Get()) live->SetColor(color);
}

void Shade(const engine::Weak<framework::widgets::CustomRotatedGradient>& target, const engine::Gradient& gradient) {
  if (framework::widgets::CustomRotatedGradient* live = target.Get()) live->SetGradient(gradient);
}

// Also turns the gradient; the overload without an angle leaves the widget's angle as it is.
void Shade(const engine::Weak<framework::widgets::CustomRotatedGradient>& target, const engine::Gradient& gradient,
           float angle) {
  if (framework::widgets::CustomRotatedGradient* live = target.Get()) {
    live->SetGradient(gradient);
    live->SetAngle(angle);
  }
}

}  // namespace

void ChampionBadgeView::Setup(const assets::ChampionBadgeAssets& art, const std::optional<engine::Sprite>& baseSprite,
                              const std::optional<engine::Sprite>& whitesSprite,
                              metagame::IMetagameLocalization* texts) {
  if (ui::Text* text = _textPlayerClass.Get()) text->SetText(Localized(texts, art.playerClassKey));
  if (ui::Image* image = _badgeBaseImage.Get()) image->SetSprite(baseSprite);
  if (ui::Image* image = _badgeWhitesImage.Get()) image->SetSprite(whitesSprite);
  Tint(_profilePictureBorderImage, art.pictureBorderColor);
  if (engine::GameObject* frame = _highlightsFrame.Get()) frame->SetActive(art.highlights);
  Tint(_smallNameImage, art.smallNameColor);
  Tint(_smallClassImage, art.smallNameColor);
  Shade(_badgeBaseGradient, art.baseGradient);
  Tint(_badgeRibbonImage, art.ribbonBaseColor);
  Tint(_badgeRibbonAdditiveImage, art.ribbonAdditiveColor);
  Tint(_badgeWhitesImage, art.overlayColor);
  // The class text shares the name's gradient but keeps its own angle, while the name below also
  // takes the angle from the art.
  Shade(_textPlayerClassGradient, art.playerNameGradient);
  Shade(_textPlayerNameGradient, art.playerNameGradient, art.playerNameGradientAngle);
  SetupTitle(art, texts);
}

void ChampionBadgeView::SetupTitle(const assets::ChampionBadgeAssets& art, metagame::IMetagameLocalization* texts) {
  // References to the two fields, chosen by one flag so that exactly one label is used and the
  // other hidden.
  const engine::Weak<ui::Text>& used = art.nameHasTwoLines ? _textBadgeLevelNameTwoLines : _textBadgeLevelName;
  const engine::Weak<ui::Text>& other = art.nameHasTwoLines ? _textBadgeLevelName : _textBadgeLevelNameTwoLines;
  // Comes before the early return below, so the unused label is hidden even when the template
  // lacks the used one.
  if (ui::Text* hidden = other.Get()) hidden->GetGameObject().SetActive(false);
  Shade(art.nameHasTwoLines ? _textBadgeLevelNameTwoLinesGradient : _textBadgeLevelNameGradient, art.badgeLevelGradient,
        art.badgeLevelGradientAngle);
  ui::Text* title = used.Get();
  if (!title) return;
  // An earlier call with the other line count may have hidden this label, so it has to be switched
  // on again.
  title->GetGameObject().SetActive(true);
  const std::string name = Localized(texts, art.nameKey);
  // Upper-casing needs the localization's language rules; without one the key is shown unchanged.
  title->SetText(texts ? metagame::LocalizationExtensions::ToUpperLocalized(*texts, name) : name);
}

void ChampionBadgeView::SetupName(const std::string& name) {
  if (ui::Text* text = _textPlayerName.Get()) text->SetText(name);
}

void ChampionBadgeView::SetupPicture(const engine::Sprite& sprite) {
  if (ui::Image* image = _profileImage.Get()) image->SetSprite(sprite);
}

}  // namespace match_flow
