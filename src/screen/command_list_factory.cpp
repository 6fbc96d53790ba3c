/*
 * Finds the list that belongs to the running command, opens its palette if none is open, and fills
 * it. A table ties a command number to a title, a maker for palette and client, and a shape shared
 * by the commands that list the same kind of record. OpenCommandList serves both for opening and
 * for refilling, so callers can repeat it after the records change.
 */
#include "screen/command_list_factory.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/command_numbers.h"
#include "data/game_records.h"
#include "screen/command_list_adapters.h"
#include "screen/list_rows.h"
#include "screen/list_selection.h"
#include "screen/sub_map.h"

namespace {

// What a list of one kind needs to be filled: the kind given to the client, the function that
// builds the selection and the one that shows it.
struct ListShape {
    int32_t kind;
    void (*build)();
    void (*show)();
};
const ListShape kGenerals{ListKindGenerals, BuildGeneralSelection, ShowGeneralList};
const ListShape kCastles{ListKindCastles, BuildCastleSelection, ShowCastleList};
const ListShape kCorps{ListKindCorps, BuildCorpsSelection, ShowCorpsList};

struct CommandList {
    int command;
    const char* title;
    const ListShape& shape;
    ListPalette* (*make)(TWindow* parent, const char* title);
};

// Each row pairs a client with its own palette type. CommandCastleWorks, for instance, makes a
// Com24ListClient in a Com24ListPalette and is filled through kCastles.
const CommandList kCommandLists[] = {
    {CommandRecruit, "武将一覧(兵の募集)", kGenerals,
     MakeCommandList<Com12ListClient, Com12ListPalette>},
    {CommandGunPurchase, "武将一覧(鉄砲購入)", kGenerals,
     MakeCommandList<Com13ListClient, Com13ListPalette>},
    {CommandCorpsFormation, "城一覧(軍団編成)", kCastles,
     MakeCommandList<Com16ListClient, Com16ListPalette>},
    {CommandStipendRaise, "武将一覧(俸禄加増)", kGenerals,
     MakeCommandList<Com17ListClient, Com17ListPalette>},
    {CommandBanishment, "武将一覧(武将追放)", kGenerals,
     MakeCommandList<Com18ListClient, Com18ListPalette>},
    {CommandRetirement, "武将一覧(武将隠居)", kGenerals,
     MakeCommandList<Com19ListClient, Com19ListPalette>},
    {CommandCastleWorks, "城一覧(城の普請)", kCastles,
     MakeCommandList<Com24ListClient, Com24ListPalette>},
    {CommandProvisionIncrease, "城一覧(兵糧増加)", kCastles,
     MakeCommandList<Com25ListClient, Com25ListPalette>},
    {CommandFloodControl, "軍団一覧(治水開墾)", kCorps,
     MakeCommandList<Com28ListClient, Com28ListPalette>},
    {CommandFreeMarket, "軍団一覧(楽市楽座)", kCorps,
     MakeCommandList<Com29ListClient, Com29ListPalette>},
    {CommandMineDevelopment, "軍団一覧(鉱山開発)", kCorps,
     MakeCommandList<Com30ListClient, Com30ListPalette>},
    {CommandDomainMove, "軍団一覧(領内移動)", kCorps,
     MakeCommandList<Com32ListClient, Com32ListPalette>},
    {CommandReinforcementRequest, "軍団一覧(援軍要請)", kCorps,
     MakeCommandList<Com33ListClient, Com33ListPalette>},
    {CommandEnvoy, "軍団一覧(使者派遣)", kCorps,
     MakeCommandList<Com36ListClient, Com36ListPalette>},
    {CommandSubordination, "軍団一覧(大名従属)", kCorps,
     MakeCommandList<Com37ListClient, Com37ListPalette>},
    {CommandVassalage, "軍団一覧(大名臣従)", kCorps,
     MakeCommandList<Com38ListClient, Com38ListPalette>},
    {CommandAllianceBreak, "軍団一覧(同盟破棄)", kCorps,
     MakeCommandList<Com39ListClient, Com39ListPalette>},
    {CommandCampaign, "作戦行動", kCorps, MakeCommandList<Com44ListClient, Com44ListPalette>},
};

// Gives null for a command without a row, which OpenCommandList has to check before using it.
const CommandList* CommandListOf(int command) {
    for (const CommandList& c : kCommandLists)
        if (c.command == command) return &c;
    return nullptr;
}

}  // namespace

void OpenCommandList() {
    const CommandList* list = CommandListOf(Game.commandNumber);
    if (!Settings.ListPaletteOpen) {
        // An empty pick entry marks a command whose functions are not bound; its list could not
        // answer a click.
        if (!list || !CommandListTable[list->command].pick) return;
        ListPalette* palette = list->make(Settings.TheMdiClient, list->title);
        // The slot is filled before Create, so code that runs while the window is being made can
        // already find the palette there.
        WindowSlots[SlotCommandList] = palette;
        palette->Create();
        // This belongs to opening only; a refill leaves the map where the player has it.
        ShowCurrentProvinceOnSubMap();
    }
    // The client is fetched anew because the palette may come from an earlier call. With no row
    // for the command, an open list is left as it is.
    ListClient* client = CommandListClient();
    if (!list || !client) return;
    // The order matters: the client learns its kind, the selection is built, and only then are its
    // rows shown.
    client->SetListKind(list->shape.kind);
    list->shape.build();
    list->shape.show();
}

void ShowCurrentProvinceOnSubMap() {
    ShowProvinceOnSubMap(Display.CurrentProvince);
}
