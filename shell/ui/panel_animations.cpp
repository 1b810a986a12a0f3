/*
 * Slides registered panels in and out while fading them, and keeps a shared dark overlay up while
 * panels hold it. TogglePanel finds the panel's index, which also selects its resting position,
 * and DoTogglePanel starts a move and a fade. Both tweens stay in maps until the fade completes,
 * so an entry there means the panel is in motion and can be reversed midway. allPanelTransforms
 * has to be filled before Awake, which records the resting positions.
 */
#include "shell/ui/panel_animations.h"

#include "engine/log.h"
#include "engine/tweens.h"

namespace Commons::Panels {
namespace {
constexpr float kPanelDur = 0.2f;
constexpr float kPanelDrop = 250;
constexpr float kOverlayDur = 0.25f;
}  // namespace

void PanelAnimations::Awake() {
    mInstance = this;
    _allPanelInitPositions.clear();
    for (const auto& panel : allPanelTransforms) {
        // An empty slot still gets an entry, because both vectors share one index: with slot 1
        // empty, the panel in slot 2 still finds its position at 2.
        _allPanelInitPositions.push_back(panel ? panel->anchoredPosition : engine::Vec2{0, 0});
    }
}

void PanelAnimations::RemapReferences(const engine::CloneMap& map) {
    map.Remap(allPanelTransforms);
    map.Remap(darkOverlayBgImage);
}

int PanelAnimations::FindPanel(const engine::CanvasGroup* panelCanvasGroup) const {
    if (panelCanvasGroup) {
        const engine::RectTransform* trans = &panelCanvasGroup->transform();
        // The second bound skips panels registered after Awake, which have no recorded position to
        // return to.
        for (size_t i = 0; i < allPanelTransforms.size() && i < _allPanelInitPositions.size();
             ++i) {
            if (allPanelTransforms[i].get() == trans) return static_cast<int>(i);
        }
    }
    engine::Log::Error(
        engine::Cat("__TogglePanel: Panel ",
                    panelCanvasGroup ? panelCanvasGroup->gameObject().name : std::string("null"),
                    " not found!"));
    return -1;
}

void PanelAnimations::TogglePanel(engine::CanvasGroup* panelCanvasGroup, bool isOn,
                                  bool isDarkOverlayActive) {
    const int index = FindPanel(panelCanvasGroup);
    if (index < 0) return;
    DoTogglePanel(*panelCanvasGroup, index, isOn, isDarkOverlayActive);
}

void PanelAnimations::TogglePanel(engine::CanvasGroup* panelCanvasGroup, engine::Vec2 targetPos,
                                  bool isOn, bool isDarkOverlayActive) {
    const int index = FindPanel(panelCanvasGroup);
    if (index < 0) return;
    // Stored before the toggle, so this opening already slides to targetPos, and a closing panel
    // is put there once hidden.
    _allPanelInitPositions[static_cast<size_t>(index)] = targetPos;
    engine::Log::Info(engine::Cat("__TogglePanel: panelCanvasGroup = ",
                                  panelCanvasGroup->gameObject().name, " isOn = ", isOn));
    DoTogglePanel(*panelCanvasGroup, index, isOn, isDarkOverlayActive);
}

void PanelAnimations::DoTogglePanel(engine::CanvasGroup& cg, int index, bool isOn,
                                    bool isDarkOverlayActive) {
    engine::RectTransform& trans = cg.transform();
    const engine::RectTransform* transKey = &trans;
    const engine::CanvasGroup* cgKey = &cg;
    engine::TweenerPtr move, fade;
    if (auto it = _panelTransToTweenDictionary.find(transKey);
        it != _panelTransToTweenDictionary.end()) {
        move = it->second;
    }
    if (auto it = _panelCanvasGroupToTweenDictionary.find(cgKey);
        it != _panelCanvasGroupToTweenDictionary.end()) {
        fade = it->second;
    }
    engine::Log::Info(engine::Cat("__TogglePanel: isOn = ", isOn));

    engine::Handle<PanelAnimations> self(this);
    // Move and fade last equally long, so the end of the fade clears both entries. A stale fade
    // entry would make the next opening pass for a reversal and skip the drop, leaving a fade
    // without a slide.
    auto forget = [self, transKey, cgKey] {
        if (!self) return;
        self->_panelTransToTweenDictionary.erase(transKey);
        self->_panelCanvasGroupToTweenDictionary.erase(cgKey);
    };

    engine::TweenerPtr newMove, newFade;
    if (isOn) {
        if (fade) {
            // Still moving: carry on from where it is.
            fade->Kill();
            if (move) move->Kill();
        } else {
            // No entry means the panel is at rest: one resting at y = 100 is dropped to -150 and
            // slides back up to 100.
            cg.alpha = 0;
            trans.anchoredPosition.y -= kPanelDrop;
        }
        cg.gameObject().SetActive(true);
        newMove = engine::tw::AnchorPos(trans, _allPanelInitPositions[static_cast<size_t>(index)],
                                        kPanelDur);
        newFade = engine::tw::Fade(cg, 1, kPanelDur)->OnComplete(forget);
    } else {
        if (fade) fade->Kill();
        if (move) move->Kill();
        // The target is relative to the present place: from y = 100 the panel heads for -150, but
        // caught halfway through opening at -25 it heads for -275.
        newMove = engine::tw::AnchorPos(
            trans, {trans.anchoredPosition.x, trans.anchoredPosition.y - kPanelDrop}, kPanelDur);
        engine::Handle<engine::CanvasGroup> cgH(&cg);
        newFade = engine::tw::Fade(cg, 0, kPanelDur)->OnComplete([self, cgH, index, forget] {
            if (cgH && self) {
                cgH->gameObject().SetActive(false);
                // The next opening subtracts the drop from the current y, so a hidden panel must
                // be back at rest. Left at -150, a panel resting at 100 would start from -400.
                cgH->transform().anchoredPosition =
                    self->_allPanelInitPositions[static_cast<size_t>(index)];
            }
            forget();
        });
    }
    _panelTransToTweenDictionary[transKey] = newMove;
    _panelCanvasGroupToTweenDictionary[cgKey] = newFade;

    if (isDarkOverlayActive) {
        // A panel holds the overlay once, however often it is opened or closed.
        if (isOn) {
            // Opening the same panel twice raises the count to 1, not 2, and one close releases
            // it. The closing call must pass isDarkOverlayActive as well, or the panel keeps its
            // hold.
            if (_overlayUsers.insert(transKey).second) SetDarkBackgroundState(true);
        } else if (_overlayUsers.erase(transKey) > 0) {
            SetDarkBackgroundState(false);
        }
    }
}

void PanelAnimations::SetDarkBackgroundState(bool state) {
    engine::Log::Info(
        engine::Cat("__SetDarkBackgroundState: _activePanelCount = ", _activePanelCount));
    engine::Log::Info(engine::Cat("__SetDarkBackgroundState: state = ", state));
    // A fade-out still running would shrink the overlay to nothing at its end, even though a new
    // panel has just asked for it.
    if (_backgroundOverlayFadeTween) _backgroundOverlayFadeTween->Kill();
    _backgroundOverlayFadeTween.reset();
    engine::Image* overlay = darkOverlayBgImage.get();

    if (state) {
        ++_activePanelCount;
        if (overlay) {
            overlay->gameObject().SetActive(true);
            // Undoes the zero scale that the last fade-out left, without which the overlay would
            // be active but invisible.
            overlay->transform().localScale = {1, 1, 1};
            _backgroundOverlayFadeTween =
                engine::tw::Fade(*overlay, darkOverlayMaxOpacity, kOverlayDur);
        }
        return;
    }

    --_activePanelCount;
    // With two holders, the first release brings the count to 1 and the overlay stays up.
    if (_activePanelCount > 0) return;
    if (overlay) {
        engine::Handle<engine::Image> h(overlay);
        // It stays active but covers nothing.
        _backgroundOverlayFadeTween = engine::tw::Fade(*overlay, 0, kOverlayDur)->OnComplete([h] {
            if (h) h->transform().localScale = {0, 0, 0};
        });
    }
    // A release at count 0 gives -1; resetting it lets the next request count from 1 again.
    _activePanelCount = 0;
}

}  // namespace Commons::Panels
