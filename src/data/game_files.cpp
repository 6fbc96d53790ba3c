/*
 * Moves the whole game between the records in memory and the numbered game directories, and keeps
 * the running game's chronicle in a file of its own. A load reads and checks a complete image
 * before the first record changes, then applies it. A save lists the files with their writers and
 * leaves the writing to WriteSlotWhole. Dialog lines come from SlotHeaderCache, so ReadSlotHeader
 * has to run before FormatSlotLine can show a directory.
 */
#include "data/game_files.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/data_file.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "data/naming_tables.h"
#include "data/program_hooks.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "data/slot_check.h"
#include "data/slot_image.h"
#include "data/slot_save.h"
#include "data/title_file.h"
#include "media/sound_cues.h"
#include "platform/files/file_io.h"
#include "platform/files/game_path.h"
#include "platform/ui/message_box.h"

SlotHeader SlotHeaderCache[kGameDirectoryCount];

namespace {

// Kept apart from SysDat.randomSeed, which a save replaces, so RunningGameSeed still gives the
// seed of the last load.
uint16_t runningGameSeed = 0;

const char kChronicle[] = ".\\KANIME.BIN";

std::string InDir(int index, const char* file) {
    return std::string(GameDirectories[index]) + file;
}

}  // namespace

// Reads into a local header, so a failed or short read never leaves half a header in the cache. A
// file longer than the header is cut to it and still counts.
void ReadSlotHeader(int index) {
    SlotHeader h{};
    try {
        if (ReadDataFile(InDir(index, "SYSTEM.BIN"), &h, -1, sizeof h) == long(sizeof h)) {
            SlotHeaderCache[index] = h;
            return;
        }
    } catch (const FileLayerError&) {
    }
    SlotHeaderCache[index] = SlotHeader{};
    SlotHeaderCache[index].year = kEmptySlotYear;
}

// Without a player's house the name, level and kokudaka stay zero. Dividing by 10 gives the 万石
// that the dialog line prints.
SlotHeader ComposeHeader() {
    SlotHeader h{};
    h.year = SysDat.year;
    h.season = SysDat.season;
    h.phase = SysDat.phase;
    if (SysDat.playerHouse < kDaimCount) {
        const DaimData& d = Daim[SysDat.playerHouse];
        if (d.head < kBusyoCount) std::memcpy(h.family, Busyo[d.head].name, 6);
        h.level = d.level;
        h.kokudaka = uint16_t(d.kokudaka / 10);
    }
    return h;
}

namespace {

// The season after (year, season): the first one a scenario's game plays.
void NextSeason(uint16_t& year, uint8_t& season) {
    // Season 3 of 1560 gives season 0 of 1561.
    if (++season > 3) {
        season = 0;
        ++year;
    }
}

// Follows house, head, corps and castle, and gives kNoProvince at the first link that is missing;
// the none marks 0xFF and 0xFFFF fail the range checks as well.
uint8_t CurrentProvinceOfPlayer() {
    if (SysDat.playerHouse >= kDaimCount) return kNoProvince;
    const uint16_t head = Daim[SysDat.playerHouse].head;
    if (head >= kBusyoCount) return kNoProvince;
    const uint16_t corps = Busyo[head].corps;
    if (corps >= kGunCount) return kNoProvince;
    return GetCastleProvince(Gun[corps].castle);
}

// The name of a directory in the refusal: "スロット１", "シナリオ１", or the automatic slot's own.
std::string DirectoryName(int index) {
    if (index < kPlayerSlots) return "スロット" + ToFullWidthDigits(std::to_string(index + 1));
    if (index >= kFirstScenario)
        return "シナリオ" + ToFullWidthDigits(std::to_string(index - kFirstScenario + 1));
    std::string dir = GameDirectories[index] + 2;
    dir.pop_back();
    return dir;
}

}  // namespace

std::unique_ptr<SlotImage> ReadCheckedSlot(int index) {
    std::unique_ptr<SlotImage> image = ReadSlotImage(index);
    if (!image || !SlotImageInRange(*image, index < kFirstScenario)) {
        MessageBox(nullptr, DirectoryName(index) + "のデータが壊れているため読込めません",
                   "警告！！", MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    return image;
}

// Expects an image from ReadCheckedSlot, since nothing is checked here. ApplySlotImage has to come
// before everything that reads SysDat. The flags cleared ahead of it belong to the work block,
// which is never saved.
void LoadSlotImage(int index, const SlotImage& image) {
    StopMusicIfPlaying();
    Game.playerActing = 0;
    Game.turnEnabled = 0;
    Game.turnResumed = 0;
    ApplySlotImage(image);

    // A scenario starts a new chronicle of three bytes, the year and season of its first turn; the
    // write creates the file and the append needs it there. A saved game puts back its own
    // chronicle and window layout.
    if (index >= kFirstScenario) {
        uint16_t year = SysDat.year;
        uint8_t season = SysDat.season;
        NextSeason(year, season);
        WriteDataFile(kChronicle, &year, sizeof year);
        AppendDataFile(kChronicle, &season, sizeof season);
    } else {
        WriteDataFile(kChronicle, image.chronicle.data(), long(image.chronicle.size()));
        InstalledHooks().ApplyWindowLayout(image.layout);
    }

    // Runs before the player's house and the seed are read below, so they take up what the hook
    // sets.
    if (SysDat.playerHouse == kNoHouse) InstalledHooks().StartScenarioGame();

    Game.currentHouse = SysDat.playerHouse;
    Display.CurrentProvince = CurrentProvinceOfPlayer();
    runningGameSeed = SysDat.randomSeed;
    SeedRandom(SysDat.randomSeed);
}

bool FormatSlotLine(int index, std::string& line) {
    if (index < 0 || index >= kGameDirectoryCount) return false;
    const SlotHeader& h = SlotHeaderCache[index];
    char buf[160];
    if (index < kFirstScenario) {
        if (h.year == kEmptySlotYear) {
            line = "----年 -- ---- --------家 -------- ----万石";
            return false;
        }
        // The six name bytes may lack a NUL, and FormatBusyoName refuses fewer than six, hence the
        // bounded length and the padding with blanks.
        std::string family(h.family, strnlen(h.family, 6));
        family.resize(6, ' ');
        FormatBusyoName(family);
        std::snprintf(buf, sizeof buf, "%4d年 %2s %4s %8s家 %8s %4d万石", h.year,
                      NameOrBlank(SeasonNames, h.season), NameOrBlank(PhaseNames, h.phase),
                      family.c_str(), NameOrBlank(HouseLevelNames, h.level), h.kokudaka);
        line = buf;
        return true;
    }
    // The title starts at byte 18 and ends with a NUL or the file.
    std::memset(Game.nameText1, 0, sizeof Game.nameText1);
    // One byte less than the buffer is read, so the zeroed last byte ends a title that fills it. A
    // missing TITLE.BIN throws to the caller.
    const long got =
        ReadDataFile(InDir(index, "TITLE.BIN"), Game.nameText1, -1, sizeof Game.nameText1 - 1);
    const std::string title = got > long(offsetof(TitleFile, title))
                                  ? std::string(Game.nameText1 + offsetof(TitleFile, title))
                                  : "";
    std::snprintf(buf, sizeof buf, "%4d年 %2s  シナリオ名 [ %12s ]", h.year,
                  NameOrBlank(SeasonNames, h.season), title.c_str());
    line = buf;
    return true;
}

void MakeEmptySlots() {
    for (int i = 0; i < kFirstScenario; ++i) {
        // A slot with a save under way beside it is left to the recovery of that save.
        const std::string dir =
            std::string(GameDirectories[i]).substr(0, strlen(GameDirectories[i]) - 1);
        if (GameFileExists(dir) || GameFileExists(dir + ".new") || GameFileExists(dir + ".old"))
            continue;
        SlotHeader empty{};
        empty.year = kEmptySlotYear;
        if (MakeDirectory(dir)) WriteDataFile(InDir(i, "SYSTEM.BIN"), &empty, sizeof empty);
    }
}

void CheckScenarioFiles() {
    for (int i = kFirstScenario; i < kGameDirectoryCount; ++i)
        CheckFileExists(InDir(i, "SYSTEM.BIN"));
}

bool LoadGameData(int index) {
    const std::unique_ptr<SlotImage> image = ReadCheckedSlot(index);
    if (!image) return false;
    LoadSlotImage(index, *image);
    return true;
}

uint16_t RunningGameSeed() {
    return runningGameSeed;
}

bool SaveGameToSlot(int index) {
    if (index == 0xFFFF) return true;
    if (index < 0 || index >= kFirstScenario) return false;
    const SlotHeader header = ComposeHeader();
    SlotHeaderCache[7] = header;

    // The phase is stored minus 1, so a loaded game runs it again; the seed is drawn anew.
    SysDat.randomSeed = uint16_t(NextRandomValue());
    // Lowered in a copy, so phase 3 is stored as 2 while the running game stays in 3. The copy
    // follows the draw, so it holds the new seed.
    SysDatBlock file = SysDat;
    file.phase = uint8_t(SysDat.phase - 1);

    // Captures only the pointer; header, file and records must stay alive and unchanged until
    // WriteSlotWhole has run the writers.
    const auto image = [](const void* data, long bytes) {
        return [data, bytes](const std::string& path) { return WriteDataFile(path, data, bytes); };
    };
    std::vector<SlotFile> files = {
        {"KANIME.BIN",
         [](const std::string& path) {
             // A failed read throws; turned into false, it reaches WriteSlotWhole as a failed
             // write does.
             try {
                 return CopyDataFile(kChronicle, path);
             } catch (const FileLayerError&) {
                 return false;
             }
         }},
        {"SYSTEM.BIN", image(&header, sizeof header)},
        {"SYSDAT.BIN", image(&file, sizeof file)},
    };
    for (const RecordFile& f : kRecordFiles) files.push_back({f.name, image(f.live, f.bytes)});
    files.push_back({"SYSCFG.SCF", [](const std::string& path) {
                         return InstalledHooks().WriteWindowLayoutTo(path);
                     }});
    const bool saved = WriteSlotWhole(index, files);
    // Restarts the running game from the seed just drawn for the slot, so it goes on with the same
    // numbers as a game loaded from it.
    SeedRandom(SysDat.randomSeed);
    return saved;
}

void ComposeTerritorySnapshot(uint8_t house, uint8_t out[17]) {
    std::memset(out, 0, 17);
    for (int p = 0; p < kKuniCount; ++p) {
        const int share = GetProvinceShare(uint8_t(p), house);
        const uint8_t v = share >= 80 ? 2 : share >= 1 ? 1 : 0;
        // Four provinces share a byte, the lowest number in the top bits, so 68 fill the 17 bytes.
        // Province 5 with a share of 80 has value 2 and puts 0x20 into byte 1.
        out[p / 4] |= uint8_t(v << (6 - 2 * (p % 4)));
    }
}

// AppendDataFile does not create the file, so a load must have written the chronicle first.
void AppendChronicle() {
    uint8_t snapshot[17];
    ComposeTerritorySnapshot(SysDat.playerHouse, snapshot);
    AppendDataFile(kChronicle, snapshot, sizeof snapshot);
}

void AppendChronicleRecord(const void* record, long bytes) {
    AppendDataFile(kChronicle, record, bytes);
}
