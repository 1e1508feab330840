#pragma once

// InputField is an editable text box. A click focuses it (it becomes the
// selected object); while focused, typed text is checked character by
// character against its content type and its character limit, Backspace
// removes the last character and Return ends the edit. Losing the
// selection ends the edit too. Its text component shows the text (masked
// for passwords and pins), its placeholder only while the text is empty.
// Programs and tests type through TypeText; the engine's Backspace and
// Return keys act while focused. Frame-loop only.

#include <string>
#include <string_view>

#include "platform/engine/event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace ui {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType {
    kStandard,
    kAutocorrected,
    kIntegerNumber,
    kDecimalNumber,
    kAlphanumeric,
    kName,
    kEmailAddress,
    kPassword,
    kPin
  };
  // Raised with the new text after every change (typing or SetText).
  engine::Event<const std::string&> OnValueChanged;
  // Raised with the text when an edit ends.
  engine::Event<const std::string&> OnEndEdit;

  const std::string& GetText() const { return text_; }
  // Replaces the text (cut to the limit; not validated, as code may set anything).
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  // 0: no limit; counted in characters.
  int CharacterLimit() const { return character_limit_; }
  void SetCharacterLimit(int limit);
  ContentType GetContentType() const { return content_type_; }
  void SetContentType(ContentType type);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }
  // Whether the device keyboard's separate input line is hidden while the
  // field is edited; a setting handed to the device keyboard, kept here.
  bool ShouldHideMobileInput() const { return hide_mobile_input_; }
  void SetShouldHideMobileInput(bool value) { hide_mobile_input_ = value; }
  Text* TextComponent() const { return text_component_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit (raising OnEndEdit) when focused.
  void DeactivateInputField();
  // Appends the characters of `typed` that the content type accepts, up to
  // the limit; answers how many were taken. Nothing while not focused or
  // read-only.
  int TypeText(std::string_view typed);
  void Backspace();

  void OnPointerClick(PointerEventData& data) override;
  void OnDeselect(PointerEventData* data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Accepts(char32_t c, const std::string& current) const;
  void Set(std::string text, bool notify);
  void Refresh();

  std::string text_;
  int character_limit_ = 0;
  ContentType content_type_ = ContentType::kStandard;
  bool read_only_ = false;
  bool hide_mobile_input_ = false;
  bool focused_ = false;
  engine::Weak<Text> text_component_;
  engine::Weak<Graphic> placeholder_;
};

}  // namespace ui
