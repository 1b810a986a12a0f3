// The match display after a placement: each match named with its points while a fill sweeps over
// its three cards, lifted above the board; with several matches a total line and one more sweep
// over them all; then the board credits the points.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "games/grid/tavlo/rules/tavlo_rules.h"
#include "shell/services/audio_clip.h"

namespace Tavlo {

class GridManager;

inline constexpr int kMatchSliderCount = 36;  // 12 matches of three cards

class UIManager : public engine::Component {
public:
    GridManager* gridManager = nullptr;
    std::vector<engine::Handle<engine::Slider>> _matchSliders;
    engine::Handle<engine::RectTransform> cardMatchAnimHolder;
    engine::Handle<engine::CanvasGroup> cardMatchAnimHolderCanvasGroup;
    engine::Handle<engine::Slider> matchSliderPr;
    engine::Handle<engine::RectTransform> matchSliderHolder;
    engine::Handle<engine::Text> matchText;
    engine::Handle<engine::SceneObject> matchTextHolder;  // the plate behind the text
    engine::Vec3 matchSliderSizeOffset{0.1f, 0.1f, 0.1f};
    int _comboCount = 1;
    int _totalScore = 0;
    float sliderMoveDur = 0.5f;
    Commons::AudioClip mScorePosAudioClip;

    // Makes the fill bars; the template and the holder must be set.
    void MakeSliders();

    void DoMatchSliderAnim(const std::vector<MatchData>& matchDatas,
                           const std::vector<engine::Handle<engine::RectTransform>>& views);
    void ShowMatchText(const MatchData* matchData);
    void DoCardMatchSliderAnim(const std::vector<engine::Handle<engine::RectTransform>>& views,
                               std::function<void()> callback);
    void OnCardMatchAnimationEnd();
    // The text now shown, empty while hidden (tests).
    std::string shownText() const;

private:
    void SetMatchTextShown(bool shown);
};

}  // namespace Tavlo
