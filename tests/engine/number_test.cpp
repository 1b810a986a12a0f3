// The number rules the games lean on: halves to even, clamps that keep their bounds as given,
// integer tweens and whole-number sliders that round alike, and number text.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/number_text.h"
#include "engine/tweens.h"
#include "engine/ui/slider.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

TEST(NumberRules, RoundingGoesHalfToEven) {
    struct Case {
        double in;
        int out;
    };
    const std::vector<Case> cases = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.49, 2},
        {2.51, 3},
        {302.5, 302},
        {303.5, 304},
        {12.5, 12},
        {17.5, 18},
        {-3.7, -4},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mathf::RoundToInt(c.in), c.out) << c.in;
    }
    EXPECT_EQ(mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(mathf::Round(-7.5f), -8.0f);
}

TEST(NumberRules, ClampKeepsItsBoundsAsGiven) {
    struct Case {
        float v, lo, hi, out;
    };
    const std::vector<Case> cases = {
        {5, 0, 10, 5},
        {-1, 0, 10, 0},
        {11, 0, 10, 10},
        // A minimum above the maximum: below it gives the minimum, anything else the maximum.
        {30, 100, 50, 100},
        {70, 100, 50, 100},
        {100, 100, 50, 50},
        {200, 100, 50, 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mathf::Clamp(c.v, c.lo, c.hi), c.out) << c.v << " in " << c.lo << ".." << c.hi;
        EXPECT_EQ(
            mathf::Clamp(static_cast<int>(c.v), static_cast<int>(c.lo), static_cast<int>(c.hi)),
            static_cast<int>(c.out));
    }
}

TEST(NumberRules, NumberTextIsWhatThePhoneRuntimeWrites) {
    struct Case {
        double v;
        const char* text;
    };
    const std::vector<Case> doubles = {
        {1000000, "1000000"},
        {0, "0"},
        {-0.0, "0"},
        {4.3, "4.3"},
        {-3, "-3"},
        {1.12, "1.12"},
        {0.35, "0.35"},
        {15125, "15125"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {-2.5e20, "-2.5E+20"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : doubles) EXPECT_EQ(NumberText(c.v), c.text) << c.text;
    // A float writes its own shortest digits, not those of its double widening.
    EXPECT_EQ(NumberText(0.1f), "0.1");
    EXPECT_EQ(NumberText(1e6f), "1000000");
    EXPECT_EQ(NumberText(16777216.0f), "16777216");
    EXPECT_EQ(NumberText(-12), "-12");
    // Log lines and labels made with Cat write numbers the same way.
    EXPECT_EQ(Cat("score ", 1000000.0f, " of ", 2500000.0), "score 1000000 of 2500000");
}

class NumberTweenTest : public EngineTest {};

TEST_F(NumberTweenTest, IntegerTweensAndWholeNumberSlidersRoundHalvesToEven) {
    // Eighths of a second are exact, so a linear count from 0 to 4 meets 0.5, 1.5, 2.5, 3.5.
    std::vector<int> seen;
    tw::Int(0, 4, 1.0f, [&](int v) { seen.push_back(v); })->SetEase(Ease::Linear);
    for (int i = 0; i < 10; ++i) rt->Frame(0.125);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 2, 3, 4, 4}));

    // Counts past what a float holds exactly still end on the number asked for.
    int last = 0;
    tw::Int(0, 123456789, 0.5f, [&](int v) { last = v; });
    for (int i = 0; i < 40; ++i) rt->Frame(0.125);
    EXPECT_EQ(last, 123456789);

    SceneObject* o = SceneObject::Create("slider");
    Slider* slider = o->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 1000;
    slider->wholeNumbers = true;
    for (const auto& [in, out] : std::vector<std::pair<float, float>>{
             {2.5f, 2}, {3.5f, 4}, {302.5f, 302}, {-4, 0}, {1000.5f, 1000}}) {
        slider->SetValue(in);
        EXPECT_EQ(slider->value(), out) << in;
    }
}

}  // namespace
