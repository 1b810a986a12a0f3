// The human's stored balance: loaded, charged, credited and refilled.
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
#include "tests/support/stored_rows.h"

namespace teen_patti_testing {
namespace {

using namespace TeenPatti;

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

// The stored balance is read as the 64-bit number it was written as; a value that is no
// balance is kept aside exactly as stored, with one error line.
TEST_F(BalanceTest, TheStoredBalanceIsReadWholeAndBadValuesAreKeptAside) {
    testing_support::CheckStoredCountCases(*rt, ClientChipManager::ClientChipCountStoreKey,
                                           ClientChipManager::ClientChipAmount,
                                           kMaxClientChipAmount, [this]() -> std::int64_t {
                                               Open();
                                               return manager->GetChipAmount();
                                           });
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
