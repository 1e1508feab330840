/*
 * Edits a UTF-8 string through one path: typing, Backspace, a new limit and code setting the text
 * all end in Set, which cuts to the limit, stores, refreshes the visuals and then raises the
 * change event. Content rules are checked only for typed characters. Focus gates typing and
 * Backspace, and an edit ends through DeactivateInputField whether by Return, deselection or
 * disabling.
 */
#include "platform/ui/input_field.h"

#include "platform/engine/input.h"
#include "platform/engine/world.h"

namespace ui {

namespace {

// Decodes one UTF-8 code point at `i` (a stray byte decodes as itself).
char32_t Decode(std::string_view s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the sequence length, and a sequence cut off by the end of the
  // string falls back to one byte. For C3 A9 the length is 2, the lead keeps 3, and (3 << 6) |
  // 0x29 gives 0xE9.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  if (i + n > s.size()) n = 1;
  char32_t cp = n == 1 ? c : c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += n;
  return cp;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }

}  // namespace

void InputField::SetCharacterLimit(int limit) {
  character_limit_ = limit < 0 ? 0 : limit;
  // Cuts the present text to the new limit; listeners hear of it only if that changed the text.
  Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
  content_type_ = type;
  Refresh();
}

void InputField::SetTextComponent(Text* text) {
  text_component_ = text;
  Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Refresh();
}

void InputField::Set(std::string text, bool notify) {
  if (character_limit_ > 0 && CountCodePoints(text) > character_limit_) {
    text = std::string(FirstCodePoints(text, character_limit_));
  }
  // Unchanged text stops here, so setting the same value raises no event.
  if (text == text_) return;
  text_ = std::move(text);
  Refresh();
  if (notify) OnValueChanged.Raise(text_);
}

void InputField::Refresh() {
  if (Text* t = text_component_.Get()) {
    // One star per code point, not per byte, so a masked two-byte character shows as one star.
    const bool masked = content_type_ == ContentType::kPassword || content_type_ == ContentType::kPin;
    t->SetText(masked ? std::string(static_cast<size_t>(CountCodePoints(text_)), '*') : text_);
  }
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

// Judges c as the next character after current, since typing only appends. That is why a minus
// sign passes only while current is empty.
bool InputField::Accepts(char32_t c, const std::string& current) const {
  if (c == '\n' || c == '\r' || c == 0) return false;
  switch (content_type_) {
    case ContentType::kStandard:
    case ContentType::kAutocorrected:
    case ContentType::kPassword:
      return true;
    case ContentType::kIntegerNumber:
      return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::kDecimalNumber:
      return IsDigit(c) || (c == '-' && current.empty()) || (c == '.' && current.find('.') == std::string::npos);
    case ContentType::kPin:
      return IsDigit(c);
    case ContentType::kAlphanumeric:
      return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::kName:
      return IsLetter(c) || (c == ' ' && !current.empty() && current.back() != ' ') ||
             (c == '\'' && !current.empty() && current.back() != '\'');
    case ContentType::kEmailAddress:
      if (c == '@') return current.find('@') == std::string::npos;
      return IsDigit(c) || IsAsciiLetter(c) ||
             std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos;
  }
  return false;
}

int InputField::TypeText(std::string_view typed) {
  if (!focused_ || read_only_) return 0;
  std::string next = text_;
  int taken = 0;
  for (size_t i = 0; i < typed.size();) {
    const size_t start = i;
    const char32_t c = Decode(typed, i);
    if (character_limit_ > 0 && CountCodePoints(next) >= character_limit_) break;
    // Checked against the text built so far, including characters from this same call: typing
    // "1.2.3" into an empty decimal field gives "1.23" and answers 4.
    if (!Accepts(c, next)) continue;
    next.append(typed.substr(start, i - start));
    ++taken;
  }
  // One Set for the whole call, so listeners get one event however many characters were taken.
  if (taken > 0) Set(std::move(next), true);
  return taken;
}

void InputField::Backspace() {
  if (!focused_ || read_only_ || text_.empty()) return;
  // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a multi-byte character is
  // removed whole.
  size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  Set(text_.substr(0, end), true);
}

void InputField::ActivateInputField() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  if (EventSystem* es = EventSystem::Current(GetWorld())) es->SetSelectedGameObject(&GetGameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that ends the edit again returns at once and the event
  // is not raised twice.
  focused_ = false;
  OnEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button == PointerButton::kLeft) ActivateInputField();
}

void InputField::OnDeselect(PointerEventData* data) {
  DeactivateInputField();
  Selectable::OnDeselect(data);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Refresh();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  if (!focused_) return;
  const engine::Input& input = GetWorld().GetInput();
  if (input.GetKeyDown(engine::KeyCode::kBackspace)) Backspace();
  if (input.GetKeyDown(engine::KeyCode::kReturn)) DeactivateInputField();
}

}  // namespace ui
