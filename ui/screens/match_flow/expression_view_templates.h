#pragma once

// The builders of the emoji and speech bubbles and of the in-match emoji panel, registered with the world by
// RegisterViewBuilders. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace match_flow {

inline constexpr const char* kEmojiBubbleBuilder = "match_flow.EmojiBubble";
inline constexpr const char* kSpeechBubbleBuilder = "match_flow.SpeechBubble";
inline constexpr const char* kGameplayEmojiPanelViewBuilder = "match_flow.GameplayEmojiPanelView";
inline constexpr const char* kEmojiButtonBuilder = "match_flow.EmojiButtonView";
inline constexpr const char* kSpeechBubbleButtonBuilder = "match_flow.SpeechBubbleButtonView";

// The phrase grid's columns in the built panel.
inline constexpr int kEmojiPanelPhraseColumns = 3;

// An emoji bubble, hidden: "EmojiBubbleTriangle", "EmojiBubbleBackground" holding the picture "EmojiBubbleEmoji".
void BuildEmojiBubble(engine::GameObject& root);
// A speech bubble, hidden: the panel "SpeechBubblePanel" holding "SpeechBubbleBackground" and the text
// "SpeechBubbleMessage".
void BuildSpeechBubble(engine::GameObject& root);
// An emoji button: the button "EmojiButton" with its picture "EmojiButtonImage".
void BuildEmojiButtonView(engine::GameObject& root);
// A phrase button: the button "SpeechButtonBody" (moved by the row offset) with its text "SpeechButtonText".
void BuildSpeechBubbleButtonView(engine::GameObject& root);
// The panel view: the chat button "chatButton" with the blocked icon "chatBlockedIcon", the panel "emojiPanel"
// (closed) with the holders "emojiHolder" and "speechHolder" (a grid of kEmojiPanelPhraseColumns columns), each
// holding its template button, and the block toggle "blockToggle" with its knob "blockToggleKnob".
void BuildGameplayEmojiPanelView(engine::GameObject& root);

// Registers the builders above.
void RegisterExpressionViewBuilders(engine::World& world);

}  // namespace match_flow
