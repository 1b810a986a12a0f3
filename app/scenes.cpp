/*
 * Fills the caller's scene manager with the shell's scenes, the card kit's and then each game's.
 * Run calls it before it looks for a --game tile and before it asks IsRegistered about the first
 * scene, so a scene left out here cannot be started by name. The app pacing benchmark registers
 * the same set in a runtime of its own.
 */
#include "app/scenes.h"

#include "card_kit/playing_card_demo.h"
#include "engine/scene.h"
#include "games/arranging/hazari/hazari_scene.h"
#include "games/arranging/nine_card/nine_card_scene.h"
#include "games/betting/blackjack/blackjack_scene.h"
#include "games/betting/poker/poker_scene.h"
#include "games/betting/teen_patti/teen_patti_scene.h"
#include "games/grid/tavlo/tavlo_scene.h"
#include "games/patience/solitaire/solitaire_scene.h"
#include "games/rummy/gin_rummy/gin_rummy_scene.h"
#include "games/rummy/indian_rummy/indian_rummy_scene.h"
#include "games/shedding/bhabhi/bhabhi_scene.h"
#include "games/shedding/crazy_eights/crazy_eights_scene.h"
#include "games/shedding/satte_pe_satta/satte_pe_satta_scene.h"
#include "games/trick/call_break/call_break_scene.h"
#include "games/trick/hearts/hearts_scene.h"
#include "games/trick/spades/spades_scene.h"
#include "games/trick/twenty_nine/twenty_nine_scene.h"
#include "games/trick/two_three_five/two_three_five_scene.h"
#include "shell/lobby/shell_scenes.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
    Commons::RegisterShellScenes(scenes);
    Commons::RegisterCardKitScenes(scenes);
    // The games, in lobby order: one Register entry each (its scene and its lobby tile), from
    // the scene file of games/<group>/<game>/.
    TwentyNine::RegisterTwentyNine(scenes);
    // The benchmark's kTiles table lists the tiles in this same order, so a game added or moved
    // here needs the same change there.
    IndianRummy::RegisterIndianRummy(scenes);
    GinRummy::RegisterGinRummy(scenes);
    TeenPatti::RegisterTeenPatti(scenes);
    Poker::RegisterPoker(scenes);
    Blackjack::RegisterBlackjack(scenes);
    Hazari::RegisterHazari(scenes);
    NineCard::RegisterNineCard(scenes);
    // One call can stand for two tiles: kTiles has both Call Break and Call Bridge opening
    // CallBreakScene.
    CallBreak::RegisterCallBreak(scenes);
    Spades::RegisterSpades(scenes);
    Bhabhi::RegisterBhabhi(scenes);
    Hearts::RegisterHearts(scenes);
    TwoThreeFive::RegisterTwoThreeFive(scenes);
    CrazyEights::RegisterCrazyEights(scenes);
    SattePeSatta::RegisterSattePeSatta(scenes);
    Solitaire::RegisterSolitaire(scenes);
    Tavlo::RegisterTavlo(scenes);
}

}  // namespace app
