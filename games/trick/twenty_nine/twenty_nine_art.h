// Twenty-Nine's drawn pictures and synthesised sounds, made by our code once and shared: the
// felt, the trump-choice cards, the no-trump (joker) face, the seat signs, the marriage icon,
// the glow, the badges, the score cards' faces and the lobby tile's logo.
#pragma once

#include <array>

#include "engine/audio.h"
#include "engine/ui/sprite.h"

namespace TwentyNine {

struct TwentyNineArt {
    engine::SpritePtr felt;         // the table's cloth with a soft vignette
    engine::SpritePtr panel;        // rounded dark panel, nine-sliced
    engine::SpritePtr panelLight;   // rounded cream panel, nine-sliced
    engine::SpritePtr button;       // rounded white button, nine-sliced (tinted)
    engine::SpritePtr pill;         // rounded small tag, nine-sliced (tinted)
    engine::SpritePtr roundBadge;   // a filled circle (tinted)
    engine::SpritePtr glow;         // soft rays that turn over the seat being asked
    engine::SpritePtr light;        // a four-pointed sparkle over the trump button
    engine::SpritePtr shine;        // a slanted streak for the shine sweeps
    engine::SpritePtr goldenFrame;  // a gold outline the size of a card
    engine::SpritePtr tick;         // a green check mark
    engine::SpritePtr eye;          // the peek icon
    engine::SpritePtr dealerSign;   // a round "D" token
    engine::SpritePtr x2Sign;
    engine::SpritePtr x4Sign;
    engine::SpritePtr bidTag;  // the winning-bid tag's backing
    engine::SpritePtr bubble;  // the call bubble
    engine::SpritePtr crown;
    engine::SpritePtr greyCrown;
    engine::SpritePtr dislike;
    engine::SpritePtr header;  // the end panel's ribbon
    engine::SpritePtr greyHeader;
    engine::SpritePtr shield;    // the double / re-double shield
    engine::SpritePtr lastHand;  // the last-trick button's icon
    engine::SpritePtr skip;      // the skip control's arrow
    engine::SpritePtr close;     // the table's close cross
    engine::SpritePtr logo;      // the lobby tile's picture
    // Bid buttons: may not be bid, may be bid, may be matched (a challenge).
    engine::SpritePtr greyBox, greenBox, redBox;
    // Face cards of the trump-choice panel and the trump card: the four suits, the seventh
    // card, and no trump; indexed by TNCardType 0 to 5.
    std::array<engine::SpritePtr, 6> trumpFaces;
    engine::SpritePtr trumpBack;
    // Score card faces: hearts and spades for the human's team, diamonds and clubs for the
    // opponents.
    engine::SpritePtr heartScoreCard, spadeScoreCard, diamondScoreCard, clubScoreCard;
    engine::SpritePtr scoreBack;
    engine::SpritePtr cardOutline;  // a card-sized rounded outline, white (tinted)

    // Built on first use; needs the fonts for the letters drawn into pictures.
    static const TwentyNineArt& Get();
    // The lobby tile's picture alone, from the art cache: the lobby shows it without making
    // the rest.
    static engine::SpritePtr TileLogo();
};

// The game's clips. Calls have no voices: each call is a short tone figure of its own, and each
// of the four voices (female, second female, male, second male) plays it in its own timbre and
// register.
struct CallSounds {
    std::array<engine::SoundPtr, 13> bids;  // 16 to 28
    engine::SoundPtr pass, doubleCall, redoubleCall, singleHand;
};

struct TwentyNineSounds {
    std::array<CallSounds, 4> voices;  // girl, girl 2, boy, boy 2
    engine::SoundPtr gunshot, marriageTeam, marriageOpponent, scoreUpdatePositive,
        scoreUpdateNegative, roundDismissed, trumpReveal, scoreAdd, cardDeal;

    static const TwentyNineSounds& Get();
};

}  // namespace TwentyNine
