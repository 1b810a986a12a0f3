// The human's stored balance: loaded, clamped, charged, credited and refilled.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "games/betting/teen_patti/client_chip_manager.h"
#include "tests/support/engine_fixture.h"

namespace teen_patti_testing {
namespace {

using namespace TeenPatti;

struct StoredCase {
    const char* name;
    std::function<void()> store;
    int balance;
    bool isError;
    const char* keptAside;
};

class BalanceTest : public testing_support::EngineTest {
protected:
    ClientChipManager* Open() {
        rt->scenes().Register("Balance", [this](engine::Scene& s) {
            manager = engine::SceneObject::CreateIn("Chips", s)->AddComponent<ClientChipManager>();
        });
        rt->scenes().LoadSceneNow("Balance");
        manager->SetClientChipCount();
        return manager;
    }
    ClientChipManager* manager = nullptr;
};

TEST_F(BalanceTest, TheStoredBalanceIsLoadedAndBadValuesAreClampedAndKeptAside) {
    const std::string key(ClientChipManager::ClientChipCountStoreKey);
    const std::string bad(ClientChipManager::ClientChipCountBadKey);
    const StoredCase cases[] = {
        {"missing", [] {}, 50000, false, ""},
        {"good", [key] { engine::Prefs::SetInt(key, 1234); }, 1234, false, ""},
        {"zero", [key] { engine::Prefs::SetInt(key, 0); }, 0, false, ""},
        {"negative", [key] { engine::Prefs::SetInt(key, -500); }, 0, true, "-500"},
        {"huge", [key] { engine::Prefs::SetInt(key, 2000000000); }, kMaxClientChipAmount, true,
         "2000000000"},
        {"text", [key] { engine::Prefs::SetString(key, "lots"); }, 50000, true, "lots"},
        {"fraction", [key] { engine::Prefs::SetFloat(key, 12.5f); }, 50000, true, "12.5"},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteKey(key);
        engine::Prefs::DeleteKey(bad);
        engine::Log::ClearLines();
        c.store();
        Open();
        EXPECT_EQ(manager->GetChipAmount(), c.balance);
        // Written back as a clean integer at once.
        EXPECT_EQ(engine::Prefs::GetInt(key, -1), c.balance);
        EXPECT_EQ(engine::Log::ErrorCount(), c.isError ? 1 : 0);
        EXPECT_EQ(engine::Prefs::GetString(bad), c.keptAside);
    }
}

TEST_F(BalanceTest, ChargesCreditsAndRefills) {
    const std::string key(ClientChipManager::ClientChipCountStoreKey);
    engine::Prefs::SetInt(key, 30);
    Open();
    int paid = -1;
    EXPECT_TRUE(manager->DeductChipAmount(100, &paid));
    EXPECT_EQ(paid, 30);
    EXPECT_EQ(manager->GetChipAmount(), 0);
    EXPECT_EQ(engine::Prefs::GetInt(key), 0);
    EXPECT_FALSE(manager->DeductChipAmount(0, &paid));
    manager->AddChipAmount(20);
    EXPECT_EQ(engine::Prefs::GetInt(key), 20);
    // A refill sets the balance; it does not add to it.
    manager->RestoreChipAmount();
    EXPECT_EQ(manager->GetChipAmount(), 50000);
    EXPECT_EQ(engine::Prefs::GetInt(key), 50000);
    // Credits stop at the ceiling instead of wrapping.
    manager->AddChipAmount(INT_MAX);
    EXPECT_EQ(manager->GetChipAmount(), kMaxClientChipAmount);
    manager->AddChipAmount(-5);
    EXPECT_EQ(manager->GetChipAmount(), kMaxClientChipAmount);
}

}  // namespace
}  // namespace teen_patti_testing
