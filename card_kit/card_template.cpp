/*
 * Builds the inactive card that a table's cards are copied from and attaches the builder, animator
 * and helper to a host. AddCardKit runs the whole setup: it adds the builder, fills its picture
 * lists through UseCardArt, gives it the template from MakeCardTemplate, then adds the animator
 * and the helper, which point back at the components made before them. The order in which
 * MakeCardTemplate creates children matters, because CardsAnimation finds the face, the back and
 * the face background by child index.
 */
#include "card_kit/card_template.h"

#include <string>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/ui/graphic.h"

namespace Commons {
namespace {

using engine::Vec2;

// Both anchors sit on one point of the parent, so size is the part's own size, pos is the offset
// from that point, and a resized card moves the part without stretching it.
engine::SceneObject* Part(engine::SceneObject& parent, std::string name, Vec2 anchor, Vec2 pos,
                          Vec2 size) {
    engine::SceneObject* o = engine::SceneObject::Create(std::move(name), &parent);
    engine::RectTransform& rt = o->transform();
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return o;
}

// Covers the parent, grown by margin on every side.
engine::SceneObject* Cover(engine::SceneObject& parent, std::string name, float margin = 0) {
    engine::SceneObject* o = engine::SceneObject::Create(std::move(name), &parent);
    o->transform().Stretch();
    // On a stretched rect sizeDelta is added to the parent's size and shared by two opposite
    // sides, hence the doubling: a margin of 6 makes the rect 12 wider and 12 taller.
    o->transform().sizeDelta = {2 * margin, 2 * margin};
    return o;
}

engine::Image* AddImage(engine::SceneObject* o, const engine::SpritePtr& sprite,
                        bool raycast = false) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->raycastTarget = raycast;
    return image;
}

// Rounded parts keep their corners when a scene sizes its cards differently.
engine::Image* AddSliced(engine::SceneObject* o, const engine::SpritePtr& sprite,
                         bool raycast = false) {
    engine::Image* image = AddImage(o, sprite, raycast);
    image->type = engine::ImageType::Sliced;
    return image;
}

// Keeps the array's order, so a picture has the same index in the builder's list as in the art.
std::vector<engine::SpritePtr> List(const std::array<engine::SpritePtr, 4>& sprites) {
    return {sprites.begin(), sprites.end()};
}

}  // namespace

engine::RectTransform* MakeCardTemplate(engine::SceneObject& parent, const CardArt& art) {
    const float w = art.cardWidth, h = art.cardHeight;
    engine::SceneObject* card = engine::SceneObject::Create("CardTemplate", &parent);
    card->SetActive(false);
    card->transform().sizeDelta = {w, h};

    // A strip along the left edge, shown by games while cards fan over each other.
    engine::SceneObject* leftShadow = Part(*card, "LeftShadow", {0, 0.5f}, {-6, 0}, {24, h});
    AddImage(leftShadow, art.leftShadow);
    leftShadow->SetActive(false);
    AddSliced(Cover(*card, "OverallShadow", 6), art.overallShadow);

    // Later siblings are drawn over earlier ones, so the face is built from the background up to
    // the border.
    engine::SceneObject* face = Cover(*card, "Front");
    // The background takes the touches, so the whole card is a target.
    AddSliced(Cover(*face, "Background"), art.faceBackground, true);
    // Narrow enough to show whole on the strip a card keeps in a tight row (a Bhabhi hand of
    // 28): "10", the widest rank, shrinks to fit it.
    auto* rank = Part(*face, "Rank", {0, 1}, {15, -22}, {26, 36})->AddComponent<engine::Text>();
    rank->fontSize = 30;
    rank->autoSize = true;
    rank->minSize = 18;
    rank->bold = true;
    rank->wrap = false;
    rank->alignment = engine::TextAlign::Center;
    // No sprite here: the suit and court pictures differ from card to card.
    AddImage(Part(*face, "SuitSmallLeft", {0, 1}, {15, -47}, {20, 20}), nullptr);
    // Mirrors the rank's offset at the opposite corner and is turned by 180 degrees, so it reads
    // upright when the card is upside down.
    engine::SceneObject* right = Part(*face, "SuitSmallRight", {1, 0}, {-15, 22}, {20, 20});
    right->transform().localEulerAngles = {0, 0, 180};
    AddImage(right, nullptr);
    AddImage(Part(*face, "Court", {0.5f, 0.5f}, {0, 0}, {w * 0.6f, h * 0.64f}), nullptr)
        ->preserveAspect = true;
    AddImage(Part(*face, "SuitLarge", {0.5f, 0.5f}, {0, 0}, {w * 0.4f, w * 0.4f}), nullptr)
        ->preserveAspect = true;
    AddSliced(Cover(*face, "Border"), art.border);

    engine::SceneObject* back = Cover(*card, "Back");
    // The back takes touches itself, because a turn narrows the other side to zero width.
    AddSliced(back, art.faceBackground, true);
    // Sized and tinted by the builder.
    AddSliced(Part(*back, "Image", {0.5f, 0.5f}, {0, 0}, {w, h}), art.back);

    engine::SceneObject* dark = Cover(*card, "DarkOverlay");
    AddSliced(dark, art.darkOverlay);
    dark->SetActive(false);
    return &card->transform();
}

void UseCardArt(CardBuilder& builder, const CardArt& art) {
    builder.kingSymbols = List(art.kings);
    builder.queenSymbols = List(art.queens);
    // Despite the field's name, these are the jacks' pictures.
    builder.jokerSymbols = List(art.jacks);
    builder.cardSymbols = List(art.suitSymbols);
    builder.cardBackground = art.back;
}

CardKit AddCardKit(engine::SceneObject& host, engine::RectTransform& cardLayer,
                   engine::RectTransform& pileAnchor, const CardArt& art) {
    CardKit kit;
    kit.builder = host.AddComponent<CardBuilder>();
    UseCardArt(*kit.builder, art);
    kit.builder->uiCardsParent = &cardLayer;
    // The template hangs under host, so it is not among the card layer's own children.
    kit.builder->uiCardPr = MakeCardTemplate(host, art);

    kit.animation = host.AddComponent<CardsAnimation>();
    kit.animation->cardBuilder = kit.builder;
    kit.animation->initialCardsTransform = &pileAnchor;

    kit.helper = host.AddComponent<CardsHelper>();
    kit.helper->cardBuilder = kit.builder;
    kit.helper->cardAnimation = kit.animation;
    return kit;
}

}  // namespace Commons
