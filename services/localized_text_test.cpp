// Localized texts follow the manager: refresh on enable, on start, on parameters and on broadcasts.

#include "services/localized_text.h"

#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "services/localization_manager.h"
#include "services/localization_test_support.h"

namespace services {
namespace {

using services_testing::LocalizationWorld;

// Both pointers are non-owning and point at components of the same object, so activating the
// text's object also enables the localized text.
struct Label {
  ui::Text* text;
  LocalizedText* localized;
};

// An inactive object carrying a text element and a localized text, as a template would build it.
Label MakeLabel(engine::World& world, const std::string& key, const std::string& initial = "template") {
  engine::GameObject* object = world.CreateGameObject("Label");
  // The object goes inactive before the components are added, so nothing refreshes until a test
  // calls SetActive(true); by then the key, the case rule and the initial text are in place.
  object->SetActive(false);
  Label label{object->AddComponent<ui::Text>(), object->AddComponent<LocalizedText>()};
  label.text->SetText(initial);
  label.localized->SetKey(key);
  return label;
}

TEST(LocalizedTextTest, ShowsTheManagersAnswerWhenEnabled) {
  LocalizationWorld w;
  w.Load("pt-BR");
  Label play = MakeLabel(w.World(), "button_play");
  Label title = MakeLabel(w.World(), "title");
  title.localized->SetPreprocess(LocalizationPreprocess::AllUpperCase);
  Label unkeyed = MakeLabel(w.World(), "");
  Label missing = MakeLabel(w.World(), "no_such_key");
  for (Label* label : {&play, &title, &unkeyed, &missing}) label->text->GetGameObject().SetActive(true);
  EXPECT_EQ(play.text->GetText(), "Jogar");
  // Upper-casing has to reach beyond ASCII: the accented letter is expected as a capital too.
  EXPECT_EQ(title.text->GetText(), "OLÁ MUNDO");
  // An empty key leaves the initial text alone, while a key without an entry replaces it with the
  // key itself.
  EXPECT_EQ(unkeyed.text->GetText(), "template");
  EXPECT_EQ(missing.text->GetText(), "no_such_key");
}

TEST(LocalizedTextTest, ParametersAppendAfterThoseAlreadySet) {
  LocalizationWorld w;
  w.Load();
  Label greeting = MakeLabel(w.World(), "greeting");
  Label pair = MakeLabel(w.World(), "pair");
  greeting.text->GetGameObject().SetActive(true);
  pair.text->GetGameObject().SetActive(true);
  // {0} without a parameter is a format error: the key shows.
  EXPECT_EQ(greeting.text->GetText(), "greeting");
  greeting.localized->SetParameters({"a"});
  EXPECT_EQ(greeting.text->GetText(), "Hello a!");
  // A second call adds after the first: {0} stays the first call's text.
  greeting.localized->SetParameters({"b"});
  EXPECT_EQ(greeting.text->GetText(), "Hello a!");
  EXPECT_EQ(greeting.localized->Parameters(), (std::vector<std::string>{"a", "b"}));
  // This template needs two parameters. After the first call the list holds only "a", so
  // formatting fails and the key shows; the second call makes it "a", "b" and the text resolves.
  pair.localized->SetParameters({"a"});
  EXPECT_EQ(pair.text->GetText(), "pair");
  pair.localized->SetParameters({"b"});
  EXPECT_EQ(pair.text->GetText(), "a and b");
}

TEST(LocalizedTextTest, BroadcastReachesActiveTextsAndInactiveOnesCatchUp) {
  LocalizationWorld w;
  w.Load();
  Label active = MakeLabel(w.World(), "button_play");
  Label hidden = MakeLabel(w.World(), "button_play");
  active.text->GetGameObject().SetActive(true);
  hidden.text->GetGameObject().SetActive(true);
  // Enabled once and then hidden, so it already holds "Play" and can show whether a broadcast
  // reaches inactive objects.
  hidden.text->GetGameObject().SetActive(false);
  EXPECT_EQ(active.text->GetText(), "Play");

  bool selected = false;
  w.Manager().StartSetPreferredLanguage("pt-BR", [&] { selected = true; });
  ASSERT_TRUE(w.RunUntil([&] { return selected; }));
  // Selecting a language changes no label by itself; the text follows once the message is
  // broadcast.
  EXPECT_EQ(active.text->GetText(), "Play");
  LocalizationManager::BroadcastLanguageChangedMessage(w.World());
  EXPECT_EQ(active.text->GetText(), "Jogar");
  EXPECT_EQ(hidden.text->GetText(), "Play");
  // Enabling refreshes from the manager's current language, so a label that missed the broadcast
  // needs no message of its own.
  hidden.text->GetGameObject().SetActive(true);
  EXPECT_EQ(hidden.text->GetText(), "Jogar");

  // Changes the loaded table in place, so the new text can only come through the strings-loaded
  // message.
  w.Manager().GetCurrentLanguageStrings()->insert_or_assign("button_play", "Vamos");
  LocalizationManager::BroadcastStringsLoadedMessage(w.World());
  EXPECT_EQ(active.text->GetText(), "Vamos");
}

TEST(LocalizedTextTest, WithoutAManagerTheTextIsEmpty) {
  LocalizationWorld w;
  w.World().DestroyImmediate(&w.Manager().GetGameObject());
  Label label = MakeLabel(w.World(), "button_play");
  label.text->GetGameObject().SetActive(true);
  // The label started as "template", so the empty string shows that the refresh ran and cleared
  // it.
  EXPECT_EQ(label.text->GetText(), "");
}

}  // namespace
}  // namespace services
