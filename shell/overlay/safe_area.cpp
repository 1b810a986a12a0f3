/*
 * Turns the screen's safe area into anchor fractions from 0 to 1 and writes them to rectangles.
 * The props manager must have woken before an applier's Start, or that rectangle keeps its own
 * anchors.
 */
#include "shell/overlay/safe_area.h"
#include "shell/services/first_instance.h"

#include "engine/log.h"
#include "engine/screen.h"

namespace Commons {

void SafeAreaPropsManager::Awake() {
    if (!KeepFirstInstance(mInstance, this)) return;
    _safeArea = engine::Screen::safeArea();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Avoids dividing by zero; the anchors then stay at 0 and 1, the full area.
    if (w <= 0 || h <= 0) return;
    // On a 1000 x 2000 screen, a safe area with y 100 and height 1800 gives y anchors 0.05 and
    // 0.95.
    _minSafeAreaAnchor = {_safeArea.x / w, _safeArea.y / h};
    _maxSafeAreaAnchor = {(_safeArea.x + _safeArea.width) / w,
                          (_safeArea.y + _safeArea.height) / h};
}

void SafeAreaPropsManager::SetSafeArea(engine::RectTransform* trans) const {
    if (!trans) return;
    trans->anchorMin = _minSafeAreaAnchor;
    trans->anchorMax = _maxSafeAreaAnchor;
}

void SafeAreaManager::Awake() {
    if (!_safeAreaTrans) _safeAreaTrans = &transform();
}

void SafeAreaManager::Start() {
    if (_isSafeAreaSet || !SafeAreaPropsManager::mInstance) return;
    engine::Log::Info("__SafeAreaManager: Set safe area");
    SafeAreaPropsManager::mInstance->SetSafeArea(_safeAreaTrans.get());
}

void SafeAreaManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(_safeAreaTrans);
}

}  // namespace Commons
