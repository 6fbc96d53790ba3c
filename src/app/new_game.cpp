/*
 * Takes a new game from the start dialog to a playable scenario. The player clicks a province,
 * picks one of its houses and confirms it; then his corps are renumbered, the turn orders and the
 * seed are filled in and the difficulty is asked. The province's displayState links the steps:
 * marking sets it to 2 where a choice is possible, and the click loop accepts only that value. The
 * choice on the map pumps messages itself, so the sequencer is suspended around it.
 */
#include "app/new_game.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "app/start_dialogs.h"
#include "app/window_layout.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/name_text.h"
#include "data/naming_tables.h"
#include "data/province_rules.h"
#include "platform/core/application.h"
#include "platform/core/game_seed.h"
#include "rules/target_provinces.h"
#include "screen/main_map.h"
#include "screen/message_line.h"
#include "screen/province_colouring.h"
#include "screen/year_palette.h"
#include "turn/confirm.h"
#include "turn/view_refresh.h"

// Maps the dialog results 1000 and 1001 to 0 and 1. Any other result closes the client and gives
// 2.
int AskStartChoice(TZmMDIClient* client) {
    StartDlg dlg(nullptr);
    const int result = dlg.Execute();
    if (result == 1000 || result == 1001) return result - 1000;
    // Quitting: the program closes itself, asking nobody.
    Settings.ConfirmQuit = 0;
    if (client) client->CloseSelf(true);
    return 2;
}

void AskDifficulty() {
    Level dlg(Settings.TheMdiClient);
    const int result = dlg.Execute();
    // A result outside 0 to 2 leaves the difficulty as it was.
    if (result >= 0 && result <= 2) SysDat.difficulty = uint8_t(result);
}

// Gathers the distinct owners of the province's castles, in castle order, and offers the first
// four. Returns the house number, or 0xFFFF when the province is out of range or nothing valid was
// picked.
uint16_t ChooseHouseInProvince(uint8_t province) {
    if (province >= kKuniCount) return 0xFFFF;
    std::vector<uint8_t> houses;
    const KuniData& k = Kuni[province];
    // lastCastle is part of the range, hence <=.
    for (int c = k.firstCastle; c <= k.lastCastle && c < kSiroCount && houses.size() < 10; ++c) {
        const uint8_t owner = Siro[c].owner;
        if (owner == kNoHouse || owner >= kDaimCount) continue;
        if (std::find(houses.begin(), houses.end(), owner) == houses.end()) houses.push_back(owner);
    }
    SelDaimyou dlg(Settings.TheMdiClient);
    for (size_t r = 0; r < houses.size() && r < 4; ++r) {
        const uint8_t h = houses[r];
        const uint16_t kokudaka = UpdateDaimyoKokudaka(h);
        const uint16_t head = Daim[h].head;
        // The name field holds the family name in its first six bytes and the given name in the
        // next six, so lengths are given explicitly. A house without a valid head gets blanks.
        std::string family =
            head < kBusyoCount ? std::string(Busyo[head].name, 6) : std::string(6, ' ');
        const std::string given =
            head < kBusyoCount ? std::string(Busyo[head].name + 6, 6) : std::string(6, ' ');
        FormatBusyoName(family);
        const uint8_t level = Daim[h].level < 6 ? Daim[h].level : 0;
        char line[160];
        // The value counts thousands of koku: 125 prints as 12万5千石.
        std::snprintf(line, sizeof line, "%8s家 %6s %3d万%1d千石 %8s", family.c_str(),
                      given.c_str(), kokudaka / 10, kokudaka % 10, HouseLevelNames[level]);
        dlg.SetHouseEntry(int(r), line);
    }
    const int result = dlg.Execute();
    // Row r answers 1000 + r, so 1002 means houses[2]. The limits repeat those of the loop that
    // filled the rows.
    if (result >= 1000 && result - 1000 < int(houses.size()) && result - 1000 < 4)
        return houses[size_t(result - 1000)];
    return 0xFFFF;
}

namespace {

// Corps a and b trade ids: their records, their members' corps fields and every list that
// names either of them.
void SwapCorpsIds(uint16_t a, uint16_t b) {
    // The else matters: with two separate tests an id changed from a to b would be changed
    // straight back.
    auto swapped = [a, b](uint16_t& id) {
        if (id == a)
            id = b;
        else if (id == b)
            id = a;
    };
    std::swap(Gun[a], Gun[b]);
    // The records have already traded places, so the members found under each id are the ones that
    // must now carry it.
    for (uint16_t id : {a, b})
        for (uint16_t m : Gun[id].members)
            if (m < kBusyoCount) Busyo[m].corps = id;
    for (DaimData& d : Daim)
        for (uint16_t& id : d.corpsList) swapped(id);
    for (SiroData& s : Siro) {
        for (uint16_t& id : s.garrison) swapped(id);
        for (uint16_t& id : s.attackers) swapped(id);
    }
}

}  // namespace

void RenumberPlayerCorps(uint8_t house) {
    if (house >= kDaimCount) return;
    // The scenario data keep the player's ids free; should one be taken all the same, its
    // corps trades ids with the player's, so that the player's corps are always 0-63.
    uint16_t n = 0;
    for (uint16_t& slot : Daim[house].corpsList) {
        if (slot >= kGunCount) continue;
        // The slot is a reference into a list that the swap rewrites, so it holds n afterwards. A
        // list starting 70, 0 becomes 0, 70 after the first swap and 0, 1 after the second.
        if (slot != n) SwapCorpsIds(slot, n);
        ++n;
    }
}

void MarkSelectableProvinces() {
    McMainMapClient* map = MainMapClient();
    for (int p = 0; p < kKuniCount; ++p) {
        if (map) DrawProvinceOverlay(map, p, 4);
        Kuni[p].displayState = 4;
        const KuniData& k = Kuni[p];
        bool owned = false;
        for (int c = k.firstCastle; c <= k.lastCastle && c < kSiroCount; ++c)
            if (Siro[c].owner != kNoHouse) owned = true;
        // One owned castle is enough; a province with none keeps state 4 and cannot be chosen.
        if (!owned) continue;
        // Selectable provinces look partly held but carry the state 2.
        if (map) DrawProvinceOverlay(map, p, 3);
        Kuni[p].displayState = 2;
    }
}

namespace {

const char kHousePrompt[] = "どの大名から始めますか？（国をクリックして下さい）";

void OpenMessagePaletteIfClosed() {
    if (Settings.MsgPaletteOpen || !Settings.TheMdiClient) return;
    WindowSlots[SlotMessage] = OpenPalette<MsgPalette>(*Settings.TheMdiClient);
    if (WindowSlots[SlotMessage]) WindowSlots[SlotMessage]->Show(SW_SHOWNA);
}

void CloseMessagePalette() {
    if (!Settings.MsgPaletteOpen || !WindowSlots[SlotMessage]) return;
    delete WindowSlots[SlotMessage];
    WindowSlots[SlotMessage] = nullptr;
}

void ShowHousePrompt() {
    Game.messagePrefix[0] = 0;
    ShowMessage(kHousePrompt);
}

}  // namespace

uint8_t ChooseHouseOnMap() {
    // The year palette shows the first season to be played, in the next era when it begins then.
    int year = SysDat.year, season = SysDat.season + 1, era = SysDat.era, eraYear = SysDat.eraYear;
    // After season 3 comes season 0 of the next year, so both year counts go up. Only local copies
    // change; SysDat keeps its date.
    if (season > 3) {
        season = 0;
        ++year;
        ++eraYear;
    }
    if (era < 15 && EraChangeDates[era].year == year && EraChangeDates[era].season == season) {
        ++era;
        eraYear = 1;
    }
    SetYearPaletteFields(year, era, eraYear, season, -2);

    Display.MapRecolourHold = 0;
    if (Settings.TheMdiClient) {
        const TRect r = Settings.TheMdiClient->GetWindowRect();
        Settings.PalettePos[PosMessage] = {r.left, r.top};
    }
    McMainMapClient* map = MainMapClient();
    if (map) map->Invalidate();
    MarkSelectableProvinces();
    ShowHousePrompt();

    // The map's click modes are borrowed for the choice and put back after the loop. Meanwhile a
    // left click only stores its point, and an empty point means no click is waiting.
    int32_t leftMode = MapClickNone, rightMode = MapClickNone;
    if (map) {
        leftMode = map->leftClickMode;
        rightMode = map->rightClickMode;
        map->leftClickMode = MapClickStorePoint;
        map->rightClickMode = MapClickNone;
        map->leftClickPoint = {};
    }
    Settings.InputEnabled = 0;

    uint16_t house = 0xFFFF;
    TApplication* app = TApplication::Current();
    // Ends with a confirmed house or a request to quit. In the second case house is still 0xFFFF
    // and the caller gets kNoHouse.
    while (house == 0xFFFF && app && !app->QuitRequested()) {
        OpenMessagePaletteIfClosed();
        if (map && map->leftClickPoint != TPoint{}) {
            const int p = HitTestProvince(map, map->leftClickPoint.x, map->leftClickPoint.y);
            Display.CurrentProvince = p < 0 ? kNoProvince : uint8_t(p);
            // Cleared before the dialogs open, so that the same click is not handled twice.
            map->leftClickPoint = {};
            if (p >= 0 && Kuni[p].displayState == 2) {
                CloseMessagePalette();
                const uint16_t h = ChooseHouseInProvince(uint8_t(p));
                if (h != 0xFFFF) {
                    const uint16_t head = Daim[h].head;
                    std::string family =
                        head < kBusyoCount ? std::string(Busyo[head].name, 6) : std::string(6, ' ');
                    FormatBusyoName(family);
                    char text[64];
                    std::snprintf(text, sizeof text, "%6s家で始めます", family.c_str());
                    // Colours the map for the chosen house while the question stands; if it is
                    // declined, the marking below is drawn again.
                    ColourProvincesByMode(uint8_t(h), 1);
                    // 0 means the player agreed.
                    if (ConfirmDeclined(text) == 0) {
                        house = h;
                        break;
                    }
                }
                OpenMessagePaletteIfClosed();
                ShowHousePrompt();
                MarkSelectableProvinces();
            }
        }
        // Delivers the pending messages, among them the click the next pass looks for.
        app->Pump();
    }

    Settings.InputEnabled = 1;
    if (map) {
        map->leftClickMode = leftMode;
        map->rightClickMode = rightMode;
    }
    ClearMessage();
    return house == 0xFFFF ? kNoHouse : uint8_t(house);
}

void StartNewGame() {
    SysDat.playerHouse = ChooseHouseOnMap();
    if (SysDat.playerHouse == kNoHouse) return;
    RenumberPlayerCorps(SysDat.playerHouse);
    const uint16_t head = Daim[SysDat.playerHouse].head;
    // A head serving in no corps has no province to start from.
    if (head < kBusyoCount && Busyo[head].corps < kGunCount)
        Display.CurrentProvince = GetCastleProvince(Gun[Busyo[head].corps].castle);
    Display.HoverProvince = kNoProvince;
}

void StartScenarioGame() {
    ::MainCommand* command = Settings.TheMdiClient ? &Settings.TheMdiClient->MainCommand : nullptr;
    // Remembered so that only a sequencer suspended here is resumed at the end.
    const bool suspendedHere = command && command->IsState(2);
    if (suspendedHere) command->Suspend();
    StartNewGame();
    // Both orders start in plain sequence: houses from 0, independent corps from
    // kIndependentCorpsFirst.
    for (int i = 0; i < kDaimCount; ++i) SysDat.houseOrder[i] = uint8_t(i);
    for (int i = 0; i < 256; ++i) SysDat.independentOrder[i] = uint16_t(kIndependentCorpsFirst + i);
    SysDat.randomSeed = NewGameSeed();
    RedrawMainMap();
    for (int h = 0; h < kDaimCount; ++h) ShuffleTargetProvinces(uint8_t(h));
    AskDifficulty();
    if (suspendedHere) command->Resume();
    SetDefaultWindowLayout();
}
