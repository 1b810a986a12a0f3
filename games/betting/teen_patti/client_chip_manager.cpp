/*
 * Holds the balance in memory, writes it to the settings store after each change and counts the
 * label towards the new figure. SetClientChipCount has to run first: the balance starts at 0, and
 * a change made before the read would overwrite the stored one.
 */
#include "games/betting/teen_patti/client_chip_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/stored_count.h"
#include "engine/tweens.h"

namespace TeenPatti {

using engine::Cat;
using engine::Log;
using engine::Prefs;
namespace tw = engine::tw;

void ClientChipManager::Awake() {
    mInstance = this;
}

void ClientChipManager::OnDestroy() {
    // Clears the shared handle only if it still points here, so a manager that took over keeps its
    // place.
    if (mInstance.get() == this) mInstance = nullptr;
}

void ClientChipManager::SetClientChipCount() {
    const engine::StoredCountRead read = engine::ReadStoredCount(
        {ClientChipCountStoreKey, ClientChipAmount, kMaxClientChipAmount, "__SetClientChipCount"});
    if (read.status == engine::StoredCountRead::Status::Missing) {
        Log::Info(Cat("__SetClientChipCount: no stored balance; starting with ", read.value));
    }
    // The reader keeps it between 0 and the cap, which an int holds.
    _remainingChipAmount = static_cast<int>(read.value);
    // A count still running would write its old figures over the loaded balance.
    if (_totalChipCountTween) _totalChipCountTween->Kill();
    if (mClientChipAmountText) mClientChipAmountText->text = Cat(_remainingChipAmount);
}

void ClientChipManager::Store() {
    Prefs::SetInt(ClientChipCountStoreKey, _remainingChipAmount);
}

void ClientChipManager::AddChipAmount(int chipAmount) {
    const int old = _remainingChipAmount;
    // Zero or negative amounts leave the balance alone.
    if (chipAmount > 0)
        _remainingChipAmount = std::min(SaturatingAdd(old, chipAmount), kMaxClientChipAmount);
    Store();
    UpdateChipAmountText(old, _remainingChipAmount);
}

bool ClientChipManager::DeductChipAmount(int chipAmount, int* paid) {
    const int old = _remainingChipAmount;
    const int asked = chipAmount < 0 ? 0 : chipAmount;
    // With 30 chips and 50 asked, 30 are taken, the balance drops to 0 and the result is true. A
    // negative request counts as 0.
    const bool isShort = asked > old;
    const int taken = isShort ? old : asked;
    _remainingChipAmount = old - taken;
    if (paid) *paid = taken;
    Store();
    UpdateChipAmountText(old, _remainingChipAmount);
    return isShort;
}

void ClientChipManager::RestoreChipAmount() {
    const int old = _remainingChipAmount;
    // Sets the balance rather than adding to it, so whatever was left is replaced.
    _remainingChipAmount = ClientChipAmount;
    Store();
    UpdateChipAmountText(old, _remainingChipAmount);
}

void ClientChipManager::UpdateChipAmountText(int prevChipCount, int targetChipCount) {
    // Two counts must not write to one label. Only the display is animated; the balance has
    // already changed.
    if (_totalChipCountTween) _totalChipCountTween->Kill();
    engine::Handle<engine::Text> label = mClientChipAmountText;
    if (!label) return;
    _totalChipCountTween = tw::Int(prevChipCount, targetChipCount, 0.3f, [label](int v) {
                               if (label) label->text = Cat(v);
                           })->OnComplete([label, targetChipCount] {
        if (label) label->text = Cat(targetChipCount);
    });
    _totalChipCountTween->SetLink(*this);
}

}  // namespace TeenPatti
