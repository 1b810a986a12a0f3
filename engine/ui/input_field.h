// A single-line text field: a click focuses it, typed text goes in at the caret, Enter or a press
// elsewhere ends the edit. The window starts and stops the platform's text input while
// IsAnyFocused() holds.
#pragma once

#include <cstdint>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace engine {

class InputField : public Component, public PointerDownHandler, public PointerClickHandler {
public:
    Handle<Text> textComponent;   // shows the text, and the caret while focused
    Handle<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;       // characters (not bytes); 0: no limit
    bool interactable = true;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // The caret as a character index.
    int caretPosition() const;

    bool isFocused() const;
    void ActivateInputField();
    // Ends the edit, telling onEndEdit.
    void DeactivateInputField();
    static bool IsAnyFocused();
    static InputField* focused();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void Insert(const std::string& typed);
    void Erase(size_t from, size_t to);
    void Changed();
    void Refresh();
    bool CaretShown() const;

    std::string _text;
    size_t _caret = 0;  // byte offset, always at a character boundary
    std::uint64_t _pressFrame = 0;
    float _focusTime = 0;
    bool _caretDrawn = false;
};

}  // namespace engine
