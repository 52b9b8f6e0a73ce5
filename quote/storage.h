// A recorder's storage as fitted: k disks of one size as sold at a RAID
// level, with hot spares beside them in the bays. What each level makes of
// its disks is one table here; nothing here runs the form (quote/quote.h
// turns the usable capacity into days).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mevrolt::quote {

enum class Raid { None, Mirror, Five, Six, Ten };

// One level: its key in the document, the fewest disks it takes, whether
// it takes only even counts or exactly its fewest, how many of the k disks
// hold data (k less `parity`, or k / 2 where `halves`), and how many disks
// may fail with the recording kept.
struct RaidLevel {
    Raid raid;
    const char* key;      // "none", "1", "5", "6", "10"
    const char* allowed;  // the counts it takes, in words
    int fewest;
    bool exactly;  // level 1: a mirrored pair, no more
    bool even;
    bool halves;
    int parity;
    int survives;
};

inline constexpr std::array<RaidLevel, 5> kRaidLevels = {{
    {Raid::None, "none", "1 disk or more", 1, false, false, false, 0, 0},
    {Raid::Mirror, "1", "exactly 2 disks", 2, true, false, false, 1, 1},
    {Raid::Five, "5", "3 disks or more", 3, false, false, false, 1, 1},
    {Raid::Six, "6", "4 disks or more", 4, false, false, false, 2, 2},
    {Raid::Ten, "10", "an even number of disks, 4 or more", 4, false, true, true, 0, 1},
}};

const RaidLevel& LevelOf(Raid raid);
// The level a document names, or none for a key no level has.
std::optional<Raid> RaidOfKey(std::string_view key);
// "none, 1, 5, 6, 10", for messages.
std::string RaidKeys();

struct Storage {
    int disks = 1;  // k, the spares not counted
    int soldTB = 0;
    Raid raid = Raid::None;
    int hotSpares = 0;
    bool operator==(const Storage&) const = default;

    int bays() const { return disks + hotSpares; }  // the bays it fills
    int rawTB() const { return bays() * soldTB; }   // every disk, spares included
    int usableTB() const;
    int survives() const { return LevelOf(raid).survives; }
};

// Whether the level takes k disks.
bool TakesDisks(Raid raid, int disks);
// Whether the storage fits `bays` and its level takes its disks; else why not,
// in words after a key: "must be 3 disks or more for RAID 5, not 2".
std::string StorageRefusal(const Storage& storage, int bays);

// The storage in words: "8 TB", "2 × 4 TB", "RAID 6, 6 × 8 TB + 1 spare".
std::string StorageText(const Storage& storage);
// With what it holds: "RAID 6, 6 × 8 TB + 1 spare: 32 TB usable, 2 disks may fail".
std::string StorageSummaryText(const Storage& storage);

}  // namespace mevrolt::quote
