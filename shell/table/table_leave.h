// A table's way out from its end panel: play again opens the table's scene afresh, the home
// button the lobby. The table changes scene once, however often its buttons are pressed.
#pragma once

namespace Commons {

// Changes scene unless leaving is already set, and sets it; false when nothing changed (the
// table is already leaving, or no scene handler runs).
bool LeaveTable(bool& leaving, bool playAgain);

}  // namespace Commons
