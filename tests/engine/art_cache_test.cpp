/*
 * Exercises the on-disk cache of drawn art and the byte format beneath it. The cache tests ask for
 * one sprite under a fixed key and watch a draw counter: an unchanged count means the entry was
 * loaded from disk, a raised one that it was drawn again. Between requests they damage, replace or
 * age files in the entry folder, and calling SetFolder again stands in for a new program start.
 * The last tests call the encoder and decoder directly, without a folder.
 */
#include "engine/art_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::ArtCache;

// A small picture with a pattern, counting how often it is drawn.
struct Maker {
    int calls = 0;
    engine::SpritePtr operator()() {
        ++calls;
        auto t = std::make_shared<engine::Texture>(7, 5);
        t->name = "Pattern";
        t->smooth = false;
        // Gives each of the 35 pixels its own value, so pixels that were swapped, shifted or lost
        // show up in a byte comparison.
        for (int i = 0; i < 35; ++i) t->pixels()[i] = 0x01020304u * static_cast<unsigned>(i + 1);
        auto s = std::make_shared<engine::Sprite>();
        s->name = "Pattern";
        s->texture = t;
        // The rectangle ends exactly at the texture's right edge, 1 + 6 = 7, so moving it by a
        // single pixel already makes it invalid.
        s->rect = {1, 0, 6, 5};
        s->border[0] = {1, 2};
        s->border[1] = {3, 4};
        s->pixelsPerUnit = 2;
        return s;
    }
};

// Compares contents rather than pointers, because a loaded sprite is a different object from the
// drawn one. The sizes are asserted before the pixels so that memcmp never reads past the smaller
// texture. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectSame(const engine::Sprite& a, const engine::Sprite& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.rect, b.rect);
    EXPECT_EQ(a.border[0], b.border[0]);
    EXPECT_EQ(a.border[1], b.border[1]);
    EXPECT_EQ(a.pixelsPerUnit, b.pixelsPerUnit);
    ASSERT_TRUE(a.texture && b.texture);
    EXPECT_EQ(a.texture->name, b.texture->name);
    EXPECT_EQ(a.texture->smooth, b.texture->smooth);
    ASSERT_EQ(a.texture->width(), b.texture->width());
    ASSERT_EQ(a.texture->height(), b.texture->height());
    EXPECT_EQ(0, std::memcmp(a.texture->pixels(), b.texture->pixels(),
                             static_cast<size_t>(a.texture->width()) * a.texture->height() * 4));
}

class ArtCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::ClearLines();
        ArtCache::SetFolder(dir.path());
    }
    // The folder is set through a static call and would otherwise still be in force for whichever
    // test runs next.
    void TearDown() override { ArtCache::SetFolder({}); }

    engine::SpritePtr Get() {
        // The lambda calls the fixture's own maker. Passing the maker itself could hand over a
        // copy, and the count would then rise where the tests cannot see it.
        return ArtCache::Sprite("Test.pattern", [this] { return maker(); });
    }
    // An entry's file name is its key with .sprite added, which lets the tests reach the file
    // behind the cache's back.
    fs::path Entry() const { return ArtCache::EntryFolder() / "Test.pattern.sprite"; }

    testing_support::TempDir dir;
    Maker maker;
};

TEST_F(ArtCacheTest, ALaterStartLoadsWhatTheFirstDrew) {
    const engine::SpritePtr cold = Get();
    // The entry must be on disk by the time the first request returns, or the second would have
    // nothing to load.
    ASSERT_TRUE(fs::exists(Entry()));
    const engine::SpritePtr warm = Get();
    EXPECT_EQ(maker.calls, 1);
    ExpectSame(*cold, *warm);
}

TEST_F(ArtCacheTest, ACorruptOrTruncatedEntryIsDrawnAgainAndStoredWhole) {
    const engine::SpritePtr cold = Get();
    std::string good;
    {
        std::ifstream in(Entry(), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Makes sure the entry is long enough for the damage below, which reaches 60 bytes back from
    // the end.
    ASSERT_GT(good.size(), 100u);
    // The cases split into those that change the length and those that keep it. The flipped bit
    // and the replaced first four bytes leave the size as it was, so a size check alone would miss
    // them.
    const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damage = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }},
        {"last byte gone", [](std::string b) { return b.substr(0, b.size() - 1); }},
        {"a pixel flipped", [](std::string b) { return b[b.size() - 60] ^= 0x40, b; }},
        {"another file's header", [](std::string b) { return b.replace(0, 4, "PNG!"), b; }},
        {"bytes added", [](std::string b) { return b + "more"; }},
    };
    for (const auto& [what, harm] : damage) {
        SCOPED_TRACE(what);
        {
            // The inner block closes the stream, so all bytes are in the file before the cache
            // reads it.
            std::ofstream out(Entry(), std::ios::binary | std::ios::trunc);
            const std::string bad = harm(good);
            out.write(bad.data(), static_cast<std::streamsize>(bad.size()));
        }
        // Cleared for each case, so the message found below belongs to this damage and not to an
        // earlier one.
        engine::Log::ClearLines();
        const int before = maker.calls;
        const engine::SpritePtr again = Get();
        // The count is compared with its value before the request because each case adds one draw:
        // it stands at 1 before the first case and at 7 after the sixth.
        EXPECT_EQ(maker.calls, before + 1);
        ExpectSame(*cold, *again);
        EXPECT_TRUE(engine::Log::Contains("__ArtCache: Test.pattern is unreadable"));
        EXPECT_EQ(engine::Log::ErrorCount(), 0);  // a log line, nothing the player sees
        // Stored whole again: the next start loads it.
        Get();
        EXPECT_EQ(maker.calls, before + 1);
    }
}

// An entry whose sum matches but whose numbers the renderer cannot use (a fault in the program
// that wrote it) is drawn again, never handed to the renderer.
TEST_F(ArtCacheTest, AnEntryWithANumberOutsideTheTextureIsDrawnAgain) {
    const engine::SpritePtr cold = Get();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Finite values are here as well as NaN and infinity, since a test for finite numbers would
    // let 1e30 through. The right edge case puts the end at 2 + 6 = 8 on a texture 7 wide.
    const std::vector<std::pair<const char*, std::function<void(engine::Sprite&)>>> bad = {
        {"NaN x", [nan](engine::Sprite& s) { s.rect.x = nan; }},
        {"infinite width", [inf](engine::Sprite& s) { s.rect.width = inf; }},
        {"huge height", [](engine::Sprite& s) { s.rect.height = 1e30f; }},
        {"past the right edge", [](engine::Sprite& s) { s.rect.x = 2; }},
        {"negative y", [](engine::Sprite& s) { s.rect.y = -1; }},
        {"NaN border", [nan](engine::Sprite& s) { s.border[1].y = nan; }},
        {"border wider than the sprite", [](engine::Sprite& s) { s.border[0].x = 1e30f; }},
        {"infinite scale", [inf](engine::Sprite& s) { s.pixelsPerUnit = inf; }},
        {"no scale", [](engine::Sprite& s) { s.pixelsPerUnit = 0; }},
    };
    for (const auto& [what, harm] : bad) {
        SCOPED_TRACE(what);
        // Only the sprite's own fields are harmed. The copy shares its texture with the first
        // sprite, which therefore stays good for the comparison below.
        engine::Sprite damaged = *cold;
        harm(damaged);
        // The real encoder writes the bytes, so the entry is well formed and only the check of its
        // numbers can turn it down.
        const std::string bytes = engine::art_file::EncodeSprite(damaged);
        {
            std::ofstream out(Entry(), std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        const int before = maker.calls;
        const engine::SpritePtr again = Get();
        EXPECT_EQ(maker.calls, before + 1);
        ExpectSame(*cold, *again);
        Get();
        EXPECT_EQ(maker.calls, before + 1);
    }
}

// A start removes the temporary entries a program killed while drawing left behind, and leaves
// one being written right now.
TEST_F(ArtCacheTest, AStartRemovesStaleTemporaryEntries) {
    Get();
    const fs::path stale = ArtCache::EntryFolder() / "Test.other.sprite.tmp4242-0";
    const fs::path fresh = ArtCache::EntryFolder() / "Test.third.sprite.tmp4343-0";
    std::ofstream(stale) << "half an entry";
    std::ofstream(fresh) << "being written";
    // Age is what separates the two temporary files: one is set back an hour, the other keeps the
    // time it was just written.
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
    ArtCache::SetFolder(dir.path());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(Entry()));
}

TEST_F(ArtCacheTest, OtherVersionsEntriesAreRemovedAndAnOffCacheDrawsEachTime) {
    // The old folder holds a folder of its own, so removing it has to go down into subfolders.
    fs::create_directories(dir.path() / "art-0.1-0000" / "x");
    fs::create_directories(dir.path() / "keep-me");
    ArtCache::SetFolder(dir.path());
    EXPECT_FALSE(fs::exists(dir.path() / "art-0.1-0000"));
    EXPECT_TRUE(fs::exists(dir.path() / "keep-me"));

    // With no folder set there is nowhere to store an entry, so both requests draw.
    ArtCache::SetFolder({});
    Get();
    Get();
    EXPECT_EQ(maker.calls, 2);
}

TEST(ArtFileTest, SoundsRoundTripAndDamagedOnesAreRefused) {
    engine::Sound s;
    s.name = "chime";
    s.channels = 2;
    // Includes both ends of the 16-bit range and negative samples, where a mistake in sign or byte
    // order would show.
    s.pcm = {1, -2, 300, -32768, 32767, 0};
    const std::string bytes = engine::art_file::EncodeSound(s);
    const engine::SoundPtr back = engine::art_file::DecodeSound(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "chime");
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->pcm, s.pcm);
    EXPECT_FALSE(engine::art_file::DecodeSound(bytes.substr(0, bytes.size() - 3)));
    EXPECT_FALSE(engine::art_file::DecodeSprite(bytes));  // a sound is not a sprite
}

// A large picture or clip is encoded into room made for it once: a string that grew by doubling
// at its last field would hold the picture twice over at the first start's peak.
TEST(ArtFileTest, LargeEntriesAreEncodedWithoutGrowingTheirBytes) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "Logo";
    s->texture = std::make_shared<engine::Texture>(1000, 600);
    s->texture->name = "SplashLogo";
    const std::string picture = engine::art_file::EncodeSprite(*s);
    // The pixels alone take 1000 x 600 x 4 = 2,400,000 bytes, so slack under 1024 bytes leaves no
    // room for a buffer that grew by doubling.
    EXPECT_LT(picture.capacity(), picture.size() + 1024);
    engine::Sound sound;
    sound.name = "music";
    sound.channels = 2;
    sound.pcm.assign(1'000'000, 7);
    const std::string clip = engine::art_file::EncodeSound(sound);
    EXPECT_LT(clip.capacity(), clip.size() + 1024);
}

}  // namespace
