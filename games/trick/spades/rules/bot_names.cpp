/*
 * Holds the name tables and the wrap-around lookup that turns a seat and an offset into a list
 * position.
 */
#include "games/trick/spades/rules/bot_names.h"

namespace Spades {

// The array size is fixed by the constant in the header: with too few names the tail would be
// empty strings, with too many it would not compile.
const std::array<std::string_view, kMaleNameCount> RandomMaleNames = {
    "Aarav",  "Arjun", "Rohan",  "Kabir",  "Vikram", "Ishaan", "Dev",   "Nikhil", "Rahul",
    "Sameer", "Tariq", "Imran",  "Farhan", "Omar",   "Bilal",  "Hamza", "Zain",   "Ali",
    "Jack",   "Leo",   "Max",    "Sam",    "Ben",    "Tom",    "Luke",  "Noah",   "Ethan",
    "Liam",   "Oscar", "Felix",  "Hugo",   "Marco",  "Luca",   "Mateo", "Diego",  "Pablo",
    "Carlos", "Andre", "Rafael", "Kenji",  "Hiro",   "Takumi", "Minho", "Jun",    "Wei",
    "Chen",   "Arash", "Dario",  "Emil",   "Jonas",  "Karim",  "Malik", "Yusuf"};

const std::array<std::string_view, kFemaleNameCount> RandomFemaleNames = {
    "Aisha", "Priya", "Ananya", "Sara",  "Meera", "Zara", "Leila", "Nadia", "Emma", "Mia",
    "Chloe", "Sofia", "Lucia",  "Elena", "Yuki",  "Hana", "Mei",   "Ines",  "Nora", "Maya"};

int SeatEntryIndex(int playerIndex, int offset, int count) {
    if (count <= 0) return -1;
    // Seat 3 with offset 51 of 53 gives 54 % 53 = 1. The remainder keeps the sign of a negative
    // sum, hence the correction below: -1 becomes 52.
    const int at = (playerIndex + offset) % count;
    return at < 0 ? at + count : at;
}

}  // namespace Spades
