/*
 * Answers what a set of disks at a RAID level holds, whether it is allowed and how it reads in
 * words. The facts about each level come from kRaidLevels, mostly through LevelOf, so a level's
 * rules are changed in that table. StorageRefusal builds on TakesDisks, and StorageSummaryText on
 * StorageText and the usable capacity.
 */
#include "quote/storage.h"

namespace mevrolt::quote {

const RaidLevel& LevelOf(Raid raid) {
    for (const RaidLevel& level : kRaidLevels) {
        if (level.raid == raid) return level;
    }
    // A value with no row is treated as the first one, "none". The reference points into the
    // constant table and stays valid.
    return kRaidLevels.front();
}

std::optional<Raid> RaidOfKey(std::string_view key) {
    for (const RaidLevel& level : kRaidLevels) {
        if (key == level.key) return level.raid;
    }
    return std::nullopt;
}

std::string RaidKeys() {
    std::string keys;
    for (const RaidLevel& level : kRaidLevels) keys += (keys.empty() ? "" : ", ") + std::string(level.key);
    return keys;
}

int Storage::usableTB() const {
    const RaidLevel& level = LevelOf(raid);
    // Six 8 TB disks at RAID 6 give (6 - 2) * 8 = 32, four at RAID 10 give 4 / 2 * 8 = 16. Spares
    // are not part of `disks`.
    return (level.halves ? disks / 2 : disks - level.parity) * soldTB;
}

bool TakesDisks(Raid raid, int disks) {
    const RaidLevel& level = LevelOf(raid);
    if (disks < level.fewest) return false;
    if (level.exactly && disks != level.fewest) return false;
    // RAID 10 takes 4 or 6 disks; 5 fails here, 2 already at the fewest.
    return !level.even || disks % 2 == 0;
}

std::string StorageRefusal(const Storage& s, int bays) {
    const RaidLevel& level = LevelOf(s.raid);
    if (!TakesDisks(s.raid, s.disks)) {
        return std::string("must be ") + level.allowed + (s.raid == Raid::None ? "" : std::string(" for RAID ") + level.key) +
               ", not " + std::to_string(s.disks);
    }
    // The level's own count is judged first; only then do spares matter, as 4 disks and 1 spare
    // need 5 bays.
    if (s.bays() > bays) {
        return std::to_string(s.disks) + " disks and " + std::to_string(s.hotSpares) +
               (s.hotSpares == 1 ? " hot spare" : " hot spares") + " take " + std::to_string(s.bays()) +
               " bays; the recorder has " + std::to_string(bays);
    }
    return {};
}

std::string StorageText(const Storage& s) {
    std::string text = s.raid == Raid::None ? std::string() : std::string("RAID ") + LevelOf(s.raid).key + ", ";
    text += s.disks == 1 ? std::to_string(s.soldTB) + " TB"
                         : std::to_string(s.disks) + " \u00d7 " + std::to_string(s.soldTB) + " TB";
    if (s.hotSpares > 0) text += " + " + std::to_string(s.hotSpares) + (s.hotSpares == 1 ? " spare" : " spares");
    return text;
}

std::string StorageSummaryText(const Storage& s) {
    const int survives = s.survives();
    return StorageText(s) + ": " + std::to_string(s.usableTB()) + " TB usable, " +
           (survives == 0 ? std::string("no disk may fail")
                          : std::to_string(survives) + (survives == 1 ? " disk may fail" : " disks may fail"));
}

}  // namespace mevrolt::quote
