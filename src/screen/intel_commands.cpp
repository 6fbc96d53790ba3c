/*
 * Runs the province report and the overlays of the national map, and opens the corps and generals
 * lists. A map command's begin writes its label, recolours the map and sets the click modes; the
 * matching end restores the player's colours and the normal click modes, then calls LeaveCommand.
 * Kuni[].displayState holds the colour a province goes back to when the highlight moves on. The
 * list begins refill the shared Game.ListBuffer and reset Display.ListTopIndex before they create
 * their palette.
 */
#include "screen/intel_commands.h"

#include <cstdio>
#include <iterator>
#include <utility>

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/castle_relations.h"
#include "data/command_numbers.h"
#include "data/game_records.h"
#include "data/naming_tables.h"
#include "data/palette_text.h"
#include "data/province_rules.h"
#include "rules/house_corps.h"
#include "screen/corps_list_window.h"
#include "screen/general_list_sort.h"
#include "screen/general_list_window.h"
#include "screen/intel_rows.h"
#include "screen/kuni_palette.h"
#include "screen/main_map.h"
#include "screen/message_line.h"
#include "screen/province_colouring.h"
#include "screen/sub_map.h"
#include "turn/command_control.h"

namespace {

// Command 9's work cells: the province current at its begin, the one it highlighted last.
uint8_t countryInfoStartProvince = kNoProvince;
int countryInfoLastProvince = -1;

// With this key the generals stay in the order they were gathered.
constexpr uint8_t kNoSortKey = 10;

void SetClickModes(int32_t left, int32_t right) {
    if (McMainMapClient* map = MainMapClient()) {
        map->leftClickMode = left;
        map->rightClickMode = right;
    }
}

// Numbers outside the map's provinces are dropped, so callers may pass the current province
// unchecked.
void DrawProvince(int province, int state) {
    if (province >= 0 && province < kKuniCount)
        DrawProvinceOverlay(MainMapClient(), province, state);
}

// The left click is off during an overlay; the right click, offered as cancel in the message,
// carries the command's own mode.
void BeginOverlay(const char* format, int32_t rightMode) {
    SetIntelPrefix(format);
    ShowMessage("全国地図内で右ｸﾘｯｸ：ｷｬﾝｾﾙ");
    SetClickModes(MapClickNone, rightMode);
}

void EndOverlay() {
    RestorePlayerMapColours();
    SetClickModes(MapClickSelect, MapClickNone);
    LeaveCommand();
}

// Stable bubble sort of the corps entries by their castle.
void SortCorpsByCastle(int count) {
    for (int pass = 0; pass + 1 < count; ++pass)
        for (int i = 0; i + 1 < count - pass; ++i) {
            ListEntry& a = Game.ListBuffer[i];
            ListEntry& b = Game.ListBuffer[i + 1];
            // The strict comparison leaves equal castles in place: castles 7, 3, 7 become 3, 7, 7
            // with the two 7s in their old order. Compared as unsigned, a castle of -1 counts as
            // 65535 and goes last.
            if (uint16_t(Gun[b.id].castle) < uint16_t(Gun[a.id].castle)) std::swap(a, b);
        }
}

void ClearListBuffer() {
    // An id of -1 marks an unused entry.
    for (ListEntry& e : Game.ListBuffer) e = ListEntry{-1, 0, 0, 0, 0, 0};
}

}  // namespace

// The format must hold exactly one string conversion, which takes the phase name. A phase beyond
// the table gives an empty name, and a label too long for the buffer is cut.
void SetIntelPrefix(const char* format) {
    const uint8_t phase = SysDat.phase;
    const char* name = phase < std::size(PhaseNames) ? PhaseNames[phase] : "";
    std::snprintf(Game.messagePrefix, sizeof Game.messagePrefix, format, name);
}

void RestorePlayerMapColours() {
    // Recolouring comes first so that the highlight is drawn on top of it.
    ColourProvincesByMode(SysDat.playerHouse, 0);
    DrawProvince(Display.CurrentProvince, ProvinceHeld);
}

void BeginCountryInfo() {
    Game.commandNumber = CommandCountryInfo;
    SetIntelPrefix("［%4s： 国情報 ］");
    ColourProvincesByMode(SysDat.playerHouse, 4);
    // Picks overwrite CurrentProvince, so EndCountryInfo needs this copy to go back to.
    countryInfoStartProvince = Display.CurrentProvince;
    ShowMessage("情報を見たい国を選択して下さい(全国地図内で右ｸﾘｯｸ:ｷｬﾝｾﾙ)");
    SetClickModes(MapClickCountryInfo, MapClickCountryInfo);
    countryInfoLastProvince = -1;
}

void PickCountryInfoProvince(int x, int y) {
    const int p = HitTestProvince(MainMapClient(), x, y);
    Display.HoverProvince = p < 0 ? kNoProvince : uint8_t(p);
    if (p < 0) return;
    DrawProvince(p, ProvinceHeld);
    Display.CurrentProvince = uint8_t(p);
    OpenCountryInfoPalette();
    // The previous pick returns to its stored colour. On the first pick last is -1 and nothing is
    // undone; picking the same province twice must not wipe its new highlight.
    const int last = countryInfoLastProvince;
    if (last >= 0 && last != p) DrawProvince(last, Kuni[last].displayState);
    countryInfoLastProvince = p;
}

// CurrentProvince must be set before this call, because the palette's client builds its lines in
// its constructor. The old report is deleted and its slot cleared first, so the slot holds no dead
// pointer if there is no MDI client and the function returns early.
void OpenCountryInfoPalette() {
    Display.MapRecolourHold = 1;
    if (TWindow* old = OpenWindowAt(SlotKuniInfo)) delete old;
    WindowSlots[SlotKuniInfo] = nullptr;
    if (!Settings.TheMdiClient) return;
    auto* palette = new KuniInfoPalette(Settings.TheMdiClient);
    WindowSlots[SlotKuniInfo] = palette;
    palette->Create();
    ShowProvinceOnSubMap(Display.CurrentProvince);
}

void EndCountryInfo() {
    // Restored before the two calls below, which read CurrentProvince for the palette's lines and
    // the highlight.
    Display.CurrentProvince = countryInfoStartProvince;
    Display.HoverProvince = countryInfoStartProvince;
    RefreshKuniPalette();
    RestorePlayerMapColours();
    SetClickModes(MapClickSelect, MapClickNone);
    if (TWindow* report = OpenWindowAt(SlotKuniInfo)) delete report;
    WindowSlots[SlotKuniInfo] = nullptr;
    LeaveCommand();
}

void ShowOwnProvinces() {
    BeginOverlay("［%4s： 自国領 ］", MapClickOwnProvinces);
    ColourProvincesByShare(kAllegianceOwn);
}

void ShowAlliedProvinces() {
    BeginOverlay("［%4s： 同盟国 ］", MapClickAlliedProvinces);
    ColourProvincesByShare(kAllegianceAllied);
}

void ShowVassalProvinces() {
    const uint8_t h = SysDat.playerHouse;
    // A house without a master is its own overlord. House 3 with overlord 5 gets the label 主家,
    // house 3 with overlord 3 gets 従属国; the colouring is the same for both.
    const bool overlord = h < kDaimCount && Daim[h].overlord != h;
    BeginOverlay(overlord ? "［%4s：  主家  ］" : "［%4s： 従属国 ］", MapClickVassalProvinces);
    ColourProvincesByShare(kAllegianceSameCamp);
}

void ShowGunProvinces() {
    BeginOverlay("［%4s： 鉄砲国 ］", MapClickGunProvinces);
    for (int p = 0; p < kKuniCount; ++p)
        DrawProvince(p, Kuni[p].gunLevel >= 2 ? ProvinceHeld : ProvinceNeutral);
}

void EndOwnProvinces() {
    EndOverlay();
}
void EndAlliedProvinces() {
    EndOverlay();
}
void EndVassalProvinces() {
    EndOverlay();
}
void EndGunProvinces() {
    EndOverlay();
}

// Does nothing while the list is already open. The buffer is filled, sorted and turned into rows
// before Create, so the window opens with its page ready.
void BeginCorpsList() {
    if (Settings.GunListPaletteOpen || !Settings.TheMdiClient) return;
    auto* palette = new GunListPalette(Settings.TheMdiClient, "軍団一覧");
    WindowSlots[SlotGunList] = palette;
    SetIntelPrefix("［%4s：軍団情報］");
    ClearListBuffer();
    const uint8_t h = SysDat.playerHouse;
    int count = 0;
    if (h < kDaimCount)
        ForEachHouseCorps(h, [&](uint16_t corps) { Game.ListBuffer[count++].id = int16_t(corps); });
    SortCorpsByCastle(count);
    Display.ListTopIndex = 0;
    const uint16_t head = h < kDaimCount ? uint16_t(Daim[h].head) : kNoGeneral;
    // Takes six bytes by length, so a name that fills its field needs no terminator.
    const std::string family = head < kBusyoCount ? std::string(Busyo[head].name, 6) : "";
    ShowMessage(FormatFieldLine(160, "%6s家  軍団総数 %2d軍団", family.c_str(), count));
    palette->Client()->SetCorpsListCount(count);
    palette->Client()->RefreshCorpsListPage();
    palette->Create();
}

void BeginGeneralList() {
    if (Settings.BListPaletteOpen || !Settings.TheMdiClient) return;
    auto* palette = new BListPalette(Settings.TheMdiClient, "武将一覧");
    WindowSlots[SlotBList] = palette;
    SetIntelPrefix("［%4s：武将情報］");
    ClearListBuffer();
    const uint8_t h = SysDat.playerHouse;
    int count = 0;
    if (h < kDaimCount)
        ForEachHouseCorps(h, [&](uint16_t corps) {
            for (int m = 0; m < 4; ++m) {
                const uint16_t g = Gun[corps].members[m];
                // Skips empty member places and stops adding when the buffer is full; value keeps
                // the general's place in the corps, 0 to 3.
                if (g >= kBusyoCount || count >= kListBufferSize) continue;
                Game.ListBuffer[count].id = int16_t(g);
                Game.ListBuffer[count].value = uint8_t(m);
                ++count;
            }
        });
    Display.ListTopIndex = 0;
    ShowMessage(FormatFieldLine(160, "%8s家　武将総数 %d人", HouseHeadName(h).c_str(), count));
    BListClient* list = palette->Client();
    list->SetGeneralListCount(count);
    // The low four bits are the key, and bit 0x80 is handed to the redraw: 0x83 sorts by key 3
    // with the flag set, 0x8A skips the sort but still passes the flag.
    const uint8_t key = GeneralListSortKey & 0x0F;
    if (key != kNoSortKey) SortGeneralsByKey(key);
    list->RedrawGeneralList(GeneralListSortKey & 0x80);
    palette->Create();
}

void HighlightPickedProvince(uint8_t province) {
    if (province == kNoProvince) return;
    Display.HoverProvince = province;
    if (province != Display.CurrentProvince) {
        const uint8_t old = Display.CurrentProvince;
        // The old province may be unset, hence the range check before its stored colour is drawn.
        if (old < kKuniCount) DrawProvince(old, Kuni[old].displayState);
        Display.CurrentProvince = province;
        DrawProvince(province, ProvinceHeld);
        RefreshKuniPalette();
    }
    ShowProvinceOnSubMap(Display.CurrentProvince);
}

int CastleStrengthShare(uint8_t province, uint8_t mark) {
    if (province >= kKuniCount) return 0;
    int marked = 0, all = 0;
    ForEachProvinceCastle(province, [&](uint16_t c) {
        const int weight = Siro[c].terrain + Siro[c].level;
        all += weight;
        if (Siro[c].allegiance == mark) marked += weight;
    });
    // Whole-number division: a marked castle of weight 5 beside an unmarked one of weight 10 gives
    // 500 / 15 = 33. The zero test prevents a division by zero.
    return all == 0 ? 0 : 100 * marked / all;
}

void ColourProvincesByShare(uint8_t mark) {
    for (int p = 0; p < kKuniCount; ++p) {
        const int s = CastleStrengthShare(uint8_t(p), mark);
        // A share of 80 is already held and 79 is in part. Shares round down, so a marked weight
        // of 1 in 200 counts as 0 and shows neutral.
        const uint8_t state = s == 0 ? ProvinceNeutral : s < 80 ? ProvinceInPart : ProvinceHeld;
        Kuni[p].displayState = state;
        DrawProvince(p, state);
    }
}

void ShowPickedCastle(TWindow* palette, uint16_t castle) {
    // The province is brought up on the castle map before the castle is flashed there.
    HighlightPickedProvince(GetCastleProvince(castle));
    if (palette) palette->Show(SW_HIDE);
    if (McSubMapClient* map = SubMapClient()) map->FlashCastleIcon(castle);
}
