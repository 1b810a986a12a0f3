/*
 * Plays the show for a placement's matches: cards are lifted over a dimmed board, bars fill across
 * them and a text line names the points. DoMatchSliderAnim schedules one pass for each match and,
 * after several, a closing pass over all the views; OnCardMatchAnimationEnd then reports to the
 * grid manager. The running total and combo are members, so one show must end before the next
 * starts.
 */
#include "games/grid/tavlo/ui_manager.h"

#include <memory>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/grid/tavlo/grid_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace Tavlo {

// Each bar is scaled to the grid's slotScale plus matchSliderSizeOffset, axis by axis. Call it
// once, since every call appends kMatchSliderCount more bars. Without a template or holder no bar
// is made, and a pass then ends at once.
void UIManager::MakeSliders() {
    engine::Slider* templ = matchSliderPr.get();
    engine::RectTransform* holder = matchSliderHolder.get();
    if (!templ || !holder) return;
    const engine::Vec3 base =
        gridManager ? gridManager->slotScale : engine::Vec3{1.05f, 1.05f, 1.05f};
    for (int i = 0; i < kMatchSliderCount; ++i) {
        engine::SceneObject* copy =
            engine::SceneObject::Clone(templ->gameObject(), &holder->gameObject());
        copy->name = engine::Cat("MatchSlider", i);
        copy->transform().localScale = {base.x + matchSliderSizeOffset.x,
                                        base.y + matchSliderSizeOffset.y,
                                        base.z + matchSliderSizeOffset.z};
        copy->SetActive(false);
        _matchSliders.emplace_back(copy->GetComponent<engine::Slider>());
    }
}

void UIManager::SetMatchTextShown(bool shown) {
    if (engine::SceneObject* plate = matchTextHolder.get()) plate->SetActive(shown);
    if (engine::Text* t = matchText.get()) t->gameObject().SetActive(shown);
}

// Gives an empty string while the label or a parent is inactive, so text left in a hidden label
// does not count as shown.
std::string UIManager::shownText() const {
    const engine::Text* t = matchText.get();
    return t && t->gameObject().activeInHierarchy() ? t->text : "";
}

// A null matchData asks for the closing line, which reads _totalScore and _comboCount, so both
// must be up to date by then. A scale still running on the plate is stopped before the pop
// restarts from 0.8.
void UIManager::ShowMatchText(const MatchData* matchData) {
    engine::Text* t = matchText.get();
    if (!t) return;
    SetMatchTextShown(true);
    t->text = matchData ? engine::Cat(matchData->name, ": ", matchData->points)
                        : engine::Cat("Total: ", _totalScore, " x Combo: ", _comboCount);
    if (engine::SceneObject* plate = matchTextHolder.get()) {
        engine::tw::Kill(&plate->transform());
        plate->transform().localScale = {0.8f, 0.8f, 1};
        engine::tw::Scale(plate->transform(), {1, 1, 1}, 0.2f)->SetEase(engine::Ease::OutBack);
    }
}

void UIManager::DoMatchSliderAnim(const std::vector<MatchData>& matchDatas,
                                  const std::vector<engine::Handle<engine::RectTransform>>& views) {
    // Without matches the end is still reported, so the grid manager gets its call in this case
    // too.
    if (matchDatas.empty()) {
        OnCardMatchAnimationEnd();
        return;
    }
    _comboCount = 1;
    _totalScore = 0;
    engine::Log::Info("__DoMatchSliderAnim: H");
    if (engine::CanvasGroup* cg = cardMatchAnimHolderCanvasGroup.get()) {
        engine::tw::Kill(cg);
        cg->alpha = 0;
        cg->gameObject().SetActive(true);
        engine::tw::Fade(*cg, 1, 0.35f);
    }
    ShowMatchText(&matchDatas.front());
    const auto m = matchDatas.size();
    const bool isMultiple = views.size() > 3;
    auto finished = std::make_shared<std::size_t>(0);
    for (std::size_t k = 0; k < m; ++k) {
        const bool isEnd = k + 1 == m;
        // Step k starts after 0.2 + k x (sliderMoveDur + 0.3) seconds: with a sliderMoveDur of
        // 0.5, say, at 0.2, 1.0 and 1.8. A pass thus ends 0.3 seconds before the next begins, and
        // finished equals k when step k reads it.
        Invoke(
            [this, k, isEnd, isMultiple, finished, matchDatas, views] {
                const std::size_t c = *finished;
                if (c < matchDatas.size()) _totalScore += matchDatas[c].points;
                Commons::PlaySharedClip(&Commons::AudioClipsHolder::mHandWinAudioClip);
                if (c < matchDatas.size()) ShowMatchText(&matchDatas[c]);
                std::vector<engine::Handle<engine::RectTransform>> step;
                // The views are a flat list, three for each match in match order, so step 1 takes
                // entries 3 to 5.
                for (std::size_t i = 3 * k; i < 3 * k + 3 && i < views.size(); ++i)
                    step.push_back(views[i]);
                DoCardMatchSliderAnim(step, [this, isEnd, isMultiple, finished, views] {
                    engine::Log::Info(engine::Cat("Match animation ended, gg go next, is end? = ",
                                                  isEnd ? "True" : "False"));
                    if (isEnd) {
                        if (isMultiple) {
                            if (Commons::AudioManager* a = Commons::AudioManager::Instance.get())
                                a->PlayAudioClip(mScorePosAudioClip);
                            // The combo is raised only after this branch, so after m matches it
                            // reads m here. Matches of 100 and 40 give "Total: 140 x Combo: 2",
                            // the factors that GetTotalPoints multiplies to 280.
                            ShowMatchText(nullptr);
                            DoCardMatchSliderAnim(views, [this] { OnCardMatchAnimationEnd(); });
                        } else {
                            OnCardMatchAnimationEnd();
                        }
                    }
                    *finished += 1;
                    _comboCount += 1;
                });
            },
            0.2f + static_cast<float>(k) * (sliderMoveDur + 0.3f));
    }
}

void UIManager::DoCardMatchSliderAnim(
    const std::vector<engine::Handle<engine::RectTransform>>& views,
    std::function<void()> callback) {
    engine::Log::Info("__DoCardMatchSliderAnim: H");
    engine::RectTransform* lifted = cardMatchAnimHolder.get();
    engine::SceneObject* home = nullptr;
    // The parent is read before the lifting below changes it. All views return to the parent of
    // the first live one, so views passed together must share a parent.
    for (const auto& v : views) {
        if (v) {
            home = v->gameObject().parent();
            break;
        }
    }
    engine::Handle<engine::SceneObject> homeHandle(home);
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    const std::size_t n = std::min(views.size(), _matchSliders.size());
    if (n == 0) {
        if (*done) (*done)();
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        engine::Slider* bar = _matchSliders[i].get();
        engine::RectTransform* view = views[i].get();
        const bool isLast = i + 1 == n;
        if (!bar) continue;
        if (view && lifted) view->gameObject().SetParent(&lifted->gameObject(), true);
        engine::tw::Kill(bar);
        bar->maxValue = 1;
        bar->SetValueWithoutNotify(0);
        if (view) bar->transform().SetPosition(view->position());
        bar->gameObject().SetActive(true);
        engine::Handle<engine::RectTransform> vh = views[i];
        engine::Handle<engine::Slider> bh(bar);
        engine::Handle<UIManager> self(this);
        engine::tw::Value(*bar, 1, sliderMoveDur)
            ->OnComplete([vh, bh, homeHandle, isLast, done, self] {
                if (engine::RectTransform* v = vh.get(); v && homeHandle)
                    v->gameObject().SetParent(homeHandle.get(), true);
                if (self) self->SetMatchTextShown(false);
                if (engine::Slider* b = bh.get()) b->gameObject().SetActive(false);
                // The callbacks passed in use this directly, so they may run only while self is
                // alive; the last bar alone fires them.
                if (isLast && self && *done) (*done)();
            });
    }
    engine::Log::Info("__DoCardMatchSliderAnim: H");
}

void UIManager::OnCardMatchAnimationEnd() {
    engine::Handle<UIManager> self(this);
    auto close = [self] {
        if (self && self->gridManager) self->gridManager->OnMatchAnimationEnd();
    };
    engine::CanvasGroup* cg = cardMatchAnimHolderCanvasGroup.get();
    if (!cg) {
        close();
        return;
    }
    engine::Handle<engine::CanvasGroup> h(cg);
    engine::tw::Kill(cg);
    // The grid manager hears of the end only when the fade is over and the group is switched off.
    engine::tw::Fade(*cg, 0, 0.35f)->OnComplete([h, close] {
        if (engine::CanvasGroup* c = h.get()) c->gameObject().SetActive(false);
        close();
    });
}

}  // namespace Tavlo
