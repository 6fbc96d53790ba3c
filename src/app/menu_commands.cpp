/*
 * One table ties each menu id to its handler, the rule for when it is offered and an optional test
 * for its check mark. Running and greying look the id up in the same table, so a new item needs
 * one row. Running does not test the rule again; greying is what applies it. The handlers keep
 * their state in the shared settings, display and game records, which the check tests read back.
 */
#include "app/menu_commands.h"

#include "app/slot_menu.h"
#include "app/window_layout.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/command_numbers.h"
#include "data/data_file.h"
#include "data/game_records.h"
#include "media/sound_cues.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "screen/sub_map.h"
#include "turn/command_control.h"
#include "turn/main_command.h"

namespace {

// PalettePhase needs an open command palette; NoCommand needs that and no running command, which
// is CurrentCommand at -1.
enum class Allowed { Always, PalettePhase, NoCommand };

struct MenuCommand {
    uint32_t id;
    void (*run)(TZmMDIClient&);  // null: the frame's own road runs it
    Allowed allowed;
    bool (*checked)();  // null: the item has no check mark
};

bool PalettePhase() {
    return Settings.CmdPaletteOpen == 1;
}

// The scenario the file dialogs brought in starts like one chosen in the start dialog.
void EnterLoadedScenario(TZmMDIClient& client) {
    // The player's turn flag is dropped and the current step released before the sequencer is
    // moved to the redraw step.
    Game.playerActing = 0;
    client.MainCommand.ReleaseStep();
    client.MainCommand.SeekTo(StepRedrawCastleMap);
}

// A read failure has already shown its box: the program ends without another question.
template <typename Fn>
void EndOnFileFailure(TZmMDIClient& client, Fn fn) {
    // Only FileLayerError is caught; another exception passes through to the caller. Since the
    // failure is swallowed here, the lines after the call still run, which SaveGame relies on to
    // clear its flag.
    try {
        fn();
    } catch (const FileLayerError&) {
        // Must be cleared before CloseSelf, so that the closing asks nothing.
        Settings.ConfirmQuit = 0;
        client.CloseSelf(true);
    }
}

void OpenGame(TZmMDIClient& client, int choice) {
    SelectCommand(CommandLoad);
    EndOnFileFailure(client, [&] {
        // Only a result of 0 enters the scenario; with another result the sequencer is left where
        // it stands.
        if (NewOrOpenGame(&client, choice) == 0) EnterLoadedScenario(client);
    });
}

void SaveGame(TZmMDIClient& client) {
    SelectCommand(CommandSave);
    Settings.SaveInProgress = 1;
    EndOnFileFailure(client, [] { RunSaveDialog(); });
    Settings.SaveInProgress = 0;
}

void EndScenario(TZmMDIClient& client) {
    SelectCommand(CommandLoad);
    Settings.SaveInProgress = 1;
    const int answer = MessageBox(&client, "シナリオを保存しますか？", "保存確認", MB_YESNOCANCEL);
    // Cancel, or Yes followed by a save that does not return 0, keeps the scenario running. No
    // skips the save dialog altogether, as the second test is only reached for Yes.
    if (answer == IDCANCEL || (answer == IDYES && RunSaveDialog() != 0)) {
        Settings.SaveInProgress = 0;
        return;
    }
    // From here the scenario is given up: windows go first, then the sequencer is reset and the
    // player's turn flag cleared.
    CloseAllPalettes();
    if (TWindow* frame = client.GetParent()) frame->Show(SW_HIDE);
    client.MainCommand.Reset();
    Game.playerActing = 0;
    Settings.SaveInProgress = 0;
}

void ToggleSound(TZmMDIClient&) {
    if (SysDat.soundOn == 1) {
        SysDat.soundOn = 0;
        StopMusicIfPlaying();
    } else {
        SysDat.soundOn = 1;
        // House levels follow each other in the track numbers: a player's house of level 3 gets
        // the track MusicHouseLevel0 + 3.
        PlayMusicTrack(MusicHouseLevel0 + Daim[SysDat.playerHouse].level);
    }
}

void ToggleBattlePictures(TZmMDIClient&) {
    SysDat.battlePictures = SysDat.battlePictures == 1 ? 0 : 1;
}

// The value is a template parameter because the table holds plain function pointers, which cannot
// carry an argument. The same number must be given to the handler and its check test in a row, or
// the mark shows on the wrong item.
template <int Pattern>
void ChooseWallpaper(TZmMDIClient& client) {
    client.SetWallpaper(Pattern);
}
template <int Pattern>
bool WallpaperShown() {
    return Display.WallpaperPattern == Pattern;
}

template <int Pos>
void PlaceEventPicture(TZmMDIClient&) {
    Settings.EventPicturePos = Pos;
}
template <int Pos>
bool EventPictureAt() {
    return Settings.EventPicturePos == Pos;
}

template <int Vertical>
void OrientCommandPalettes(TZmMDIClient&) {
    // Choosing the orientation already in force does nothing, which spares the palette a needless
    // rebuild.
    if (Settings.CmdPaletteVertical == Vertical) return;
    Settings.CmdPaletteVertical = Vertical;
    // The setting is stored even when no command palette is open. An open one is closed and opened
    // again for the same phase.
    if (!PalettePhase()) return;
    CloseCommandPalette(SysDat.phase);
    OpenCommandPalette(SysDat.phase);
}
template <int Vertical>
bool CommandPalettesOriented() {
    return Settings.CmdPaletteVertical == Vertical;
}

template <int Vertical>
void OrientIntelligencePalette(TZmMDIClient& client) {
    if (Settings.SubCmdPaletteVertical == Vertical) return;
    Settings.SubCmdPaletteVertical = Vertical;
    // Without an open palette the new setting is only stored. Otherwise the old window is deleted
    // before its slot is filled with the new one.
    if (!Settings.SubCmdPaletteOpen || !WindowSlots[SlotSubCmd]) return;
    delete WindowSlots[SlotSubCmd];
    WindowSlots[SlotSubCmd] = BuildWindowInSlot(SlotSubCmd, client);
}
template <int Vertical>
bool IntelligencePaletteOriented() {
    return Settings.SubCmdPaletteVertical == Vertical;
}

template <int Small>
void SizeCastleMap(TZmMDIClient& client) {
    if (Settings.SubMapSmall == Small) return;
    Settings.SubMapSmall = Small;
    RebuildSubMap(client);
    // The map was just rebuilt, so the current province has to be shown on it again.
    ShowProvinceOnSubMap(Display.CurrentProvince);
}
template <int Small>
bool CastleMapSized() {
    return Settings.SubMapSmall == Small;
}

// A standing palette comes and goes with its menu item.
template <WindowSlot Slot, uint8_t WindowSettings::*Open>
void TogglePalette(TZmMDIClient& client) {
    // The open flag is only read here, never written; it has to follow the building and deleting
    // of the window elsewhere. The slot is emptied after the delete so that no one finds a dead
    // window in it.
    if (Settings.*Open == 1) {
        delete WindowSlots[Slot];
        WindowSlots[Slot] = nullptr;
        return;
    }
    WindowSlots[Slot] = BuildWindowInSlot(Slot, client);
}
template <uint8_t WindowSettings::*Open>
bool PaletteOpen() {
    return Settings.*Open == 1;
}

bool SoundOn() {
    return SysDat.soundOn == 1;
}
bool BattlePicturesOn() {
    return SysDat.battlePictures == 1;
}

// Ids must be unique, since the search stops at the first match. Items that exclude each other are
// separate rows sharing one setting: 55549 stores 0 and 55553 stores 1 in CmdPaletteVertical, so
// only one of the two is checked.
const MenuCommand kMenuCommands[] = {
    {55530, [](TZmMDIClient& c) { OpenGame(c, 0); }, Allowed::NoCommand, nullptr},
    {55531, [](TZmMDIClient& c) { OpenGame(c, 1); }, Allowed::NoCommand, nullptr},
    {55532, SaveGame, Allowed::NoCommand, nullptr},
    {55539, EndScenario, Allowed::NoCommand, nullptr},
    {CM_EXIT, nullptr, Allowed::NoCommand, nullptr},
    {1, ToggleSound, Allowed::PalettePhase, SoundOn},
    {2, ToggleBattlePictures, Allowed::PalettePhase, BattlePicturesOn},
    {55542, ChooseWallpaper<0>, Allowed::Always, WallpaperShown<0>},
    {55534, ChooseWallpaper<1>, Allowed::Always, WallpaperShown<1>},
    {55533, ChooseWallpaper<2>, Allowed::Always, WallpaperShown<2>},
    {55535, ChooseWallpaper<3>, Allowed::Always, WallpaperShown<3>},
    {55543, ChooseWallpaper<4>, Allowed::Always, WallpaperShown<4>},
    {55544, ChooseWallpaper<5>, Allowed::Always, WallpaperShown<5>},
    {55545, ChooseWallpaper<6>, Allowed::Always, WallpaperShown<6>},
    {55546, ChooseWallpaper<7>, Allowed::Always, WallpaperShown<7>},
    {55547, ChooseWallpaper<8>, Allowed::Always, WallpaperShown<8>},
    {55548, ChooseWallpaper<9>, Allowed::Always, WallpaperShown<9>},
    {55536, ChooseWallpaper<-1>, Allowed::Always, WallpaperShown<-1>},
    {55537, PlaceEventPicture<1>, Allowed::PalettePhase, EventPictureAt<1>},
    {55538, PlaceEventPicture<0>, Allowed::PalettePhase, EventPictureAt<0>},
    {55549, OrientCommandPalettes<0>, Allowed::PalettePhase, CommandPalettesOriented<0>},
    {55553, OrientCommandPalettes<1>, Allowed::PalettePhase, CommandPalettesOriented<1>},
    {55551, OrientIntelligencePalette<0>, Allowed::PalettePhase, IntelligencePaletteOriented<0>},
    {55552, OrientIntelligencePalette<1>, Allowed::PalettePhase, IntelligencePaletteOriented<1>},
    {55556, SizeCastleMap<0>, Allowed::PalettePhase, CastleMapSized<0>},
    {55557, SizeCastleMap<1>, Allowed::PalettePhase, CastleMapSized<1>},
    {3, TogglePalette<SlotDaim, &WindowSettings::DaimPaletteOpen>, Allowed::PalettePhase,
     PaletteOpen<&WindowSettings::DaimPaletteOpen>},
    {4, TogglePalette<SlotKuni, &WindowSettings::KuniPaletteOpen>, Allowed::PalettePhase,
     PaletteOpen<&WindowSettings::KuniPaletteOpen>},
    {5, TogglePalette<SlotYear, &WindowSettings::YearPaletteOpen>, Allowed::PalettePhase,
     PaletteOpen<&WindowSettings::YearPaletteOpen>},
    {6, TogglePalette<SlotMessage, &WindowSettings::MsgPaletteOpen>, Allowed::PalettePhase,
     PaletteOpen<&WindowSettings::MsgPaletteOpen>},
    {55554, TogglePalette<SlotSubCmd, &WindowSettings::SubCmdPaletteOpen>, Allowed::PalettePhase,
     PaletteOpen<&WindowSettings::SubCmdPaletteOpen>},
};

const MenuCommand* FindMenuCommand(uint32_t id) {
    for (const MenuCommand& c : kMenuCommands)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace

bool RunMenuCommand(TZmMDIClient& client, uint32_t id) {
    const MenuCommand* c = FindMenuCommand(id);
    // False also covers a known row without a handler: CM_EXIT is greyed through this table, but
    // the caller has to run it.
    if (!c || !c->run) return false;
    c->run(client);
    return true;
}

bool EnableMenuCommand(TCommandEnabler& ce) {
    const MenuCommand* c = FindMenuCommand(ce.GetId());
    if (!c) return false;
    switch (c->allowed) {
        case Allowed::Always:
            ce.Enable(true);
            break;
        case Allowed::PalettePhase:
            ce.Enable(PalettePhase());
            break;
        case Allowed::NoCommand:
            // With a palette open and CurrentCommand at 3, saving is greyed while the sound item,
            // a PalettePhase row, stays enabled.
            ce.Enable(PalettePhase() && Settings.CurrentCommand == -1);
            break;
    }
    // A row without a check test leaves the item's mark untouched.
    if (c->checked)
        ce.SetCheck(c->checked() ? TCommandEnabler::Checked : TCommandEnabler::Unchecked);
    return true;
}
