/*
 * Checks the life of scene objects and components: hook order, activation, deferred destruction,
 * handles, sibling order, cloning, reparenting and world matrices. Recorder components append a
 * tagged entry to the fixture's call list through a global pointer, so a test can compare the
 * whole sequence of hooks at once. Frames are run by hand, which lets a test look at the state
 * between a request, such as Destroy, and the frame that carries it out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "tests/support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Points at the running fixture's list and is null at other times. Note checks it, so a hook that
// runs with no list set records nothing.
std::vector<std::string>* gCalls = nullptr;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void Note(const char* what) {
        if (gCalls) gCalls->push_back(tag + ":" + what);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Singleton : Component {
    // A handle, not a raw pointer: it reads none once the component is destroyed, so no OnDestroy
    // is needed to reset it.
    static inline Handle<Singleton> Instance;
    void Awake() override { Instance = this; }
};

struct Pointer : Component {
    Handle<SceneObject> child;
    // Called for a clone, whose handle still names the template's child. The map swaps it for the
    // matching copy; without this override the clone would keep pointing into the template.
    void RemapReferences(const CloneMap& map) override { map.Remap(child); }
};

class ObjectTest : public EngineTest {
protected:
    ObjectTest() { gCalls = &calls; }
    // This body runs before the member list and the base class are torn down, so a destroy hook
    // that fires during that teardown finds null instead of a dead vector.
    ~ObjectTest() override { gCalls = nullptr; }
    std::vector<std::string> calls;
};

TEST_F(ObjectTest, HooksRunInOrderAndStartPrecedesTheFirstUpdate) {
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r:awake", "r:enable"}));
    rt->Frame(0.1);
    rt->Frame(0.1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:update", "r:update"}));
}

TEST_F(ObjectTest, InactiveObjectsWakeOnFirstActivation) {
    SceneObject* parent = SceneObject::Create("p");
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("c", parent);
    child->AddComponent<Recorder>();
    rt->Frame(0.1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // The first activation in the hierarchy brings both awake and enable. No frame runs before the
    // parent is switched off again, so neither start nor update is recorded.
    parent->SetActive(true);
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:awake", "r:enable", "r:disable"}));
}

TEST_F(ObjectTest, DestroyIsDeferredAndHandlesReadNoneAfterwards) {
    SceneObject* o = SceneObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    o->AddComponent<Singleton>();
    Handle<SceneObject> ho(o);
    Handle<Recorder> hr(r);
    Handle<RectTransform> ht(o->transform());
    // Makes the later check meaningful: an Instance that was never set would read none as well.
    ASSERT_TRUE(Singleton::Instance);

    SceneObject::Destroy(o);
    EXPECT_TRUE(ho) << "still there until the end of the frame";
    rt->Frame(0.1);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hr);
    EXPECT_FALSE(ht);
    EXPECT_FALSE(Singleton::Instance) << "a static instance clears with its component";
    EXPECT_EQ(calls.back(), "r:destroy");
}

TEST_F(ObjectTest, AHandleListIsReadByIndexWithinItsRangeAndWhileItsTargetsLive) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    const std::vector<Handle<SceneObject>> list{a, nullptr, b};
    EXPECT_EQ(HandleAt(list, 0), a);
    EXPECT_EQ(HandleAt(list, 1), nullptr);
    EXPECT_EQ(HandleAt(list, std::size_t{2}), b);
    EXPECT_EQ(HandleAt(list, -1), nullptr);
    EXPECT_EQ(HandleAt(list, 3), nullptr);
    // The list keeps its three entries. Index 2 is still in range, but its target is gone, so the
    // result is null for a different reason than index 3.
    SceneObject::Destroy(b);
    rt->Frame(0.1);
    EXPECT_EQ(HandleAt(list, 2), nullptr);
}

TEST_F(ObjectTest, TheLiveCountFollowsCreationAndDestructionOfWholeSubtrees) {
    // Counts are compared with this baseline, so objects that were alive before the test do not
    // matter.
    const int before = SceneObject::LiveCount();
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    SceneObject::Create("grandchild", child);
    EXPECT_EQ(SceneObject::LiveCount(), before + 3);
    SceneObject::Destroy(parent);
    EXPECT_EQ(SceneObject::LiveCount(), before + 3) << "destruction waits for the frame's end";
    rt->Frame(0.1);
    EXPECT_EQ(SceneObject::LiveCount(), before);
}

TEST_F(ObjectTest, SiblingOrderChildrenAndPaths) {
    SceneObject* root = SceneObject::Create("root");
    for (const char* n : {"a", "b", "c"}) SceneObject::Create(n, root);
    SceneObject* a = root->GetChild(0);
    a->SetSiblingIndex(99);  // clamped to the last place
    EXPECT_EQ(root->GetChild(2)->name, "a");
    // The order goes from a, b, c to b, c, a and back to a, b, c, so GetChild(1) below is b again
    // and the path "b/deep" holds.
    a->SetAsFirstSibling();
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    SceneObject* deep = SceneObject::Create("deep", root->GetChild(1));
    deep->SetActive(false);
    EXPECT_EQ(root->Find("b/deep"), deep) << "paths reach inactive objects";
    EXPECT_EQ(root->Find("b/none"), nullptr);
    EXPECT_EQ(root->GetChild(7), nullptr);
    EXPECT_EQ(SceneObject::FindByName("deep"), nullptr) << "a global search skips inactive ones";
    EXPECT_EQ(SceneObject::FindByName("c"), root->GetChild(2));
}

TEST_F(ObjectTest, CloneCopiesTheSubtreeAndPointsInnerReferencesAtTheCopies) {
    SceneObject* tmpl = SceneObject::Create("card");
    SceneObject* face = SceneObject::Create("face", tmpl);
    auto* p = tmpl->AddComponent<Pointer>();
    p->child = face;
    tmpl->transform().anchoredPosition = {10, 20};
    face->AddComponent<Recorder>("face");
    // Drops the awake and enable of the template's own face, leaving only what the clone's copy
    // records. The copy reports as "face", which shows that the tag is copied too.
    calls.clear();

    SceneObject* parent = SceneObject::Create("layer");
    SceneObject* copy = SceneObject::Clone(*tmpl, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->transform().anchoredPosition, (Vec2{10, 20}));
    auto* cp = copy->GetComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->child.get(), copy->GetChild(0));
    EXPECT_NE(cp->child.get(), face);
    EXPECT_EQ(calls, (std::vector<std::string>{"face:awake", "face:enable"}));
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPositionWhenAsked) {
    SceneObject* a = SceneObject::Create("a");
    a->transform().anchoredPosition = {100, 50};
    a->transform().localScale = {2, 2, 1};
    SceneObject* b = SceneObject::Create("b");
    b->transform().anchoredPosition = {30, 40};
    // Keeping the world position also keeps the world size: under a parent scaled by 2 the local
    // scale becomes 1 / 2 = 0.5. Without it, the local values stay and the parent's transform
    // applies, so c lands at x = 100 + 2 * 30 = 160.
    b->SetParent(a, true);
    EXPECT_NEAR(b->transform().position().x, 30, 1e-3);
    EXPECT_NEAR(b->transform().position().y, 40, 1e-3);
    EXPECT_NEAR(b->transform().localScale.x, 0.5f, 1e-5);
    SceneObject* c = SceneObject::Create("c");
    c->transform().anchoredPosition = {30, 40};
    c->SetParent(a, false);
    EXPECT_NEAR(c->transform().position().x, 160, 1e-3);
}

// The world matrix and rectangle worked out from the root down are, to the bit, the parent's
// world matrix times the local one and the rectangle within the parent's, at every depth of a
// chain of stretched, offset, turned and scaled transforms.
TEST_F(ObjectTest, AWorldMatrixIsTheParentsTimesTheLocalOneAtEveryDepth) {
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> chain;
    for (int i = 0; i < 8; ++i) {
        SceneObject* o = SceneObject::Create("level", parent);
        RectTransform& t = o->transform();
        // The anchors lie apart on both axes, so a level's rectangle depends on its parent's and
        // an error high in the chain shows further down.
        t.anchorMin = {0.1f * static_cast<float>(i % 3), 0.2f};
        t.anchorMax = {0.9f, 0.3f + 0.1f * static_cast<float>(i % 4)};
        t.pivot = {0.3f, 0.7f};
        t.sizeDelta = {13.7f * static_cast<float>(i) - 20, 7.3f};
        t.anchoredPosition = {3.1f * static_cast<float>(i), -1.7f};
        t.localEulerAngles = {0, 0, 11.0f * static_cast<float>(i)};
        t.localScale = {1.1f, 0.9f, 1};
        chain.push_back(o);
        parent = o;
    }
    for (size_t i = 0; i < chain.size(); ++i) {
        const RectTransform& t = chain[i]->transform();
        const Affine expected =
            i == 0 ? t.LocalMatrix() : chain[i - 1]->transform().WorldMatrix() * t.LocalMatrix();
        Rect rect;
        const Affine world = t.WorldMatrix(&rect);
        for (int r = 0; r < 3; ++r) {
            // Compared exactly, not within a tolerance: both ways must do the same float
            // operations in the same order, parent times local.
            for (int c = 0; c < 3; ++c) EXPECT_EQ(world.m[r][c], expected.m[r][c]) << i;
        }
        EXPECT_EQ(world.t, expected.t) << i;
        EXPECT_EQ(rect, t.rect()) << i;
    }
}

}  // namespace
