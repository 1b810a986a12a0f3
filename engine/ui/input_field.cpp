/*
 * Edits one line of UTF-8 text with a caret kept as a byte offset. A click gives the field focus
 * through one handle shared by every field, and Update then turns the frame's key events into
 * edits of the text. Insert and Erase both end in Changed, which redraws and tells listeners.
 * Refresh alone writes to the text component and placeholder, so a change to the text, caret or
 * focus has to be followed by it.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/input.h"
#include "engine/time.h"

namespace engine {
namespace {

// At most one field has focus. The handle may still point at a field that is not active, which
// focused() filters out.
Handle<InputField> gFocused;

constexpr float kBlinkSeconds = 0.53f;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Steps back over continuation bytes to the start of a character: in "aé" (three bytes), offset 3
// goes to 1, not 2.
size_t PrevBoundary(const std::string& s, size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i]))) --i;
    return i;
}

size_t NextBoundary(const std::string& s, size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

int CountChars(const std::string& s) {
    int n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

// A single line holds no control characters (line breaks, tabs); the rest is kept whole, at
// most `room` characters of it (negative: no limit).
std::string Clean(const std::string& s, int room) {
    std::string out;
    int chars = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t next = NextBoundary(s, i);
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != 0x7F) {
            // Tested only for characters that would be kept, so dropped ones use no room: "a",
            // tab, "bc" with room 2 gives "ab".
            if (room >= 0 && chars >= room) break;
            out.append(s, i, next - i);
            ++chars;
        }
        i = next;
    }
    return out;
}

}  // namespace

void InputField::RemapReferences(const CloneMap& map) {
    map.Remap(textComponent);
    map.Remap(placeholder);
}

bool InputField::isFocused() const {
    return gFocused.get() == this;
}

bool InputField::IsAnyFocused() {
    return focused() != nullptr;
}

InputField* InputField::focused() {
    InputField* f = gFocused.get();
    return f && f->isActiveAndEnabled() ? f : nullptr;
}

int InputField::caretPosition() const {
    return CountChars(_text.substr(0, _caret));
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    _text = Clean(text, characterLimit > 0 ? characterLimit : -1);
    _caret = _text.size();
    Refresh();
}

void InputField::SetText(const std::string& text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    // Compared after cleaning, so input that cleans to the present text raises no event, though
    // the caret still moves to the end.
    if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (isFocused() || !isActiveAndEnabled()) return;
    // The other field's onEndEdit runs here, before this field takes the focus.
    if (InputField* other = gFocused.get()) other->DeactivateInputField();
    gFocused = this;
    _caret = _text.size();
    _focusTime = Time::unscaledTime();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Cleared before Refresh so the caret is not drawn, and before onEndEdit so its handlers
    // already find the field unfocused.
    gFocused = nullptr;
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerDown(PointerEventData&) {
    // Update compares this stamp with the current frame, so a press on the field itself does not
    // end its edit.
    _pressFrame = Time::frameCount();
}

void InputField::OnPointerClick(PointerEventData&) {
    if (interactable && GroupsAllowInteraction(gameObject())) ActivateInputField();
}

void InputField::Start() {
    Refresh();
}

void InputField::OnDisable() {
    // Focus is dropped here without raising onEndEdit.
    if (isFocused()) gFocused = nullptr;
    Refresh();
}

void InputField::Insert(const std::string& typed) {
    const int room = characterLimit > 0 ? characterLimit - CountChars(_text) : -1;
    if (room == 0) return;
    const std::string add = Clean(typed, room);
    if (add.empty()) return;
    _text.insert(_caret, add);
    _caret += add.size();
    Changed();
}

void InputField::Erase(size_t from, size_t to) {
    // Backspace at the start or Delete at the end gives an empty range: nothing changes and no
    // event is raised.
    if (from >= to) return;
    _text.erase(from, to - from);
    _caret = from;
    Changed();
}

void InputField::Changed() {
    _focusTime = Time::unscaledTime();  // the caret stays visible while typing
    Refresh();
    onValueChanged.Invoke(_text);
}

void InputField::Update() {
    if (!isFocused()) return;
    // A press anywhere but on this field ends the edit.
    if (Input::GetPointerDown() && _pressFrame != Time::frameCount()) {
        DeactivateInputField();
        return;
    }
    // Edits call listeners, which may destroy this field or move the focus, so both are checked
    // again before each key and self once more after the loop.
    Handle<InputField> self(this);
    for (const KeyEvent& k : Input::keyEvents()) {
        if (!self || !isFocused()) return;
        if (!k.down) continue;
        switch (k.key) {
            case Key::Enter:
                DeactivateInputField();
                // Keys that follow Enter in the same frame are not applied.
                return;
            case Key::Backspace:
                Erase(PrevBoundary(_text, _caret), _caret);
                break;
            case Key::Delete:
                Erase(_caret, NextBoundary(_text, _caret));
                break;
            case Key::Left:
                _caret = PrevBoundary(_text, _caret);
                Refresh();
                break;
            case Key::Right:
                _caret = NextBoundary(_text, _caret);
                Refresh();
                break;
            case Key::Home:
                _caret = 0;
                Refresh();
                break;
            case Key::End:
                _caret = _text.size();
                Refresh();
                break;
            case Key::Other:
                Insert(k.text);
                break;
            case Key::Escape:
                break;
        }
    }
    // Redraws only when the blink changes phase, not on each frame.
    if (self && CaretShown() != _caretDrawn) Refresh();
}

bool InputField::CaretShown() const {
    if (!isFocused()) return false;
    const float t = Time::unscaledTime() - _focusTime;
    // Shown for the first 0.53 s of each 1.06 s: at 0.6 s it is hidden, at 1.1 s it is back.
    return std::fmod(std::max(0.0f, t), 2 * kBlinkSeconds) < kBlinkSeconds;
}

void InputField::Refresh() {
    _caretDrawn = CaretShown();
    if (Text* t = textComponent.get()) {
        std::string shown = _text;
        // The caret goes into a copy, so _text, its character count and the listeners never see
        // the bar.
        if (_caretDrawn) shown.insert(std::min(_caret, shown.size()), "|");
        t->text = shown;
    }
    if (Graphic* p = placeholder.get()) p->SetEnabled(_text.empty());
}

}  // namespace engine
