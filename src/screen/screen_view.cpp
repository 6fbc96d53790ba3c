/*
 * Connects the GameView interface to the windows, so that code holding a view can drive the screen
 * without knowing the window classes. Most methods pass their arguments unchanged to the global
 * function of the same name. The others find the window or client concerned at the time of the
 * call, or create one. InstallScreenView registers the single instance and has to run before the
 * view is used.
 */
#include "screen/screen_view.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "media/sound_cues.h"
#include "rules/game_view.h"
#include "screen/castle_pick_marks.h"
#include "screen/command_list_factory.h"
#include "screen/command_list_second_step.h"
#include "screen/corps_command_lists.h"
#include "screen/daim_list_commands.h"
#include "screen/daim_palette.h"
#include "screen/ending_check_windows.h"
#include "screen/event_picture.h"
#include "screen/kuni_palette.h"
#include "screen/list_palette.h"
#include "screen/list_rows.h"
#include "screen/list_selection.h"
#include "screen/main_map.h"
#include "screen/message_line.h"
#include "screen/organize_palette.h"
#include "screen/province_colouring.h"
#include "screen/sub_map.h"
#include "screen/year_palette.h"
#include "turn/command_control.h"
#include "turn/confirm.h"
#include "turn/pause.h"
#include "turn/view_refresh.h"

namespace {
// Ties the lifetime of an event picture window to the object the caller holds: the window is
// created hidden in the constructor, appears on Show and is destroyed with the object.
class EventPictureWindow : public EventPicture {
  public:
    explicit EventPictureWindow(int picture)
        : window(std::make_unique<EvPalette>(Settings.TheMdiClient, picture, "")) {
        // Cleared before Create, otherwise the window would be visible at once instead of waiting
        // for Show.
        window->Attr.Style &= ~WS_VISIBLE;
        window->Create();
    }
    ~EventPictureWindow() override {
        // The window may already be gone by now, so it is destroyed only if it still exists; the
        // unique_ptr then deletes the object itself.
        if (window->IsWindow()) window->Destroy();
    }
    void Show() override { window->Show(SW_SHOW); }

  private:
    std::unique_ptr<EvPalette> window;
};

class ScreenView : public GameView {
  public:
    // The leading :: matters here and in the methods below: without it the name would find the
    // method itself, which would call itself without end.
    void ShowMessage(const std::string& text) override { ::ShowMessage(text); }
    void ShowMessageFrom(const std::string& label, const std::string& text) override {
        ::ShowMessageFrom(label, text);
    }
    void ShowErrorMessage(const std::string& text) override { ::ShowErrorMessage(text); }
    void ClearMessage() override { ::ClearMessage(); }
    // Returns a reference to the global string, not a copy, so a caller who needs the text after a
    // later message has to copy it.
    const std::string& MessageText() const override { return ::MessageText; }
    void ShowPause(int32_t ticks) override { ::ShowPause(ticks); }
    int ConfirmDeclinedOn(TWindow* parent, const std::string& text, const char* caption1,
                          const char* caption2) override {
        return ::ConfirmDeclinedOn(parent, text, caption1, caption2);
    }
    TWindow* CommandListWindow() override { return OpenWindowAt(SlotCommandList); }
    int ConfirmDeclined(const std::string& text, const char* caption1,
                        const char* caption2) override {
        return ::ConfirmDeclined(text, caption1, caption2);
    }
    // Works on all provinces and goes through their stored display states, unlike
    // DrawProvinceOverlay, which takes one province and the state to draw from the caller.
    void ColourProvincesByMode(uint8_t house, int mode) override {
        ::ColourProvincesByMode(house, mode);
    }
    void RedrawMainMap() override { ::RedrawMainMap(); }
    // The interface does not mention the map client, so it is looked up here for each call.
    void DrawProvinceOverlay(int province, int displayState) override {
        ::DrawProvinceOverlay(MainMapClient(), province, displayState);
    }
    void RefreshSubMap() override { ::RefreshSubMap(); }
    void ShowProvinceOnSubMap(int province) override { ::ShowProvinceOnSubMap(province); }
    void DrawAllCastleIcons() override { ::DrawAllCastleIcons(); }
    void ClearCastlePickMarks() override { ::ClearCastlePickMarks(); }
    // The caller owns the result. It must call Show to make the picture visible and keep the
    // pointer for as long as the picture is to stay, because releasing it closes the window.
    std::unique_ptr<EventPicture> OpenEventPicture(int picture) override {
        return std::make_unique<EventPictureWindow>(picture);
    }
    void RefreshPalettes() override { ::RefreshPalettes(); }
    void RefreshYearPalette() override { ::RefreshYearPalette(); }
    void RefreshDaimPalette() override { ::RefreshDaimPalette(); }
    void RefreshKuniPalette() override { ::RefreshKuniPalette(); }
    void LeaveCommand() override { ::LeaveCommand(); }
    void BeginCommandPhase() override { ::BeginCommandPhase(); }
    void PollCommandPhase() override { ::PollCommandPhase(); }
    void EndCommandPhase() override { ::EndCommandPhase(); }
    void ShowGeneralList() override { ::ShowGeneralList(); }
    void ShowCastleList() override { ::ShowCastleList(); }
    void ShowCorpsList() override { ::ShowCorpsList(); }
    void ShowProvinceList() override { ::ShowProvinceList(); }
    void FillGeneralRows() override { ::FillGeneralRows(); }
    void FillCastleRows() override { ::FillCastleRows(); }
    void FillCorpsRows() override { ::FillCorpsRows(); }
    void FillProvinceRows() override { ::FillProvinceRows(); }
    void ShowGeneralListFooter() override { ::ShowGeneralListFooter(); }
    void ShowCastleListFooter() override { ::ShowCastleListFooter(); }
    void ShowCorpsListFooter() override { ::ShowCorpsListFooter(); }
    void FormatGeneralRow(int row) override { ::FormatGeneralRow(row); }
    void FormatCastleRow(int row) override { ::FormatCastleRow(row); }
    void BuildGeneralSelection() override { ::BuildGeneralSelection(); }
    void BuildCorpsSelection() override { ::BuildCorpsSelection(); }
    void BuildProvinceSelection() override { ::BuildProvinceSelection(); }
    void BuildNeighbourCastleSelection(uint16_t castle) override {
        ::BuildNeighbourCastleSelection(castle);
    }
    void PlayMusicTrack(int32_t cue) override { ::PlayMusicTrack(cue); }
    void PlaySoundEffect(int32_t cue) override { ::PlaySoundEffect(cue); }
    void StopMusic() override { ::StopMusic(); }
    void StopMusicIfPlaying() override { ::StopMusicIfPlaying(); }

    // The command lists' windows.
    void OpenCommandList() override { ::OpenCommandList(); }
    // The list client is fetched anew for each call, as the list can be closed in between; without
    // one the request is dropped.
    void ScrollListTo(int top) override {
        if (ListClient* list = CommandListClient()) list->ScrollListTo(top);
    }
    // Has no lasting effect when no list is open: the setting is not remembered for a list opened
    // later.
    void SetListMapLink(bool on) override {
        if (ListClient* list = CommandListClient()) list->SetListMapLink(on);
    }
    // Switching off sets the mode to none rather than back to what it was before. Without a main
    // map client nothing happens.
    void SetDomainMoveMapClicks(bool on) override {
        if (McMainMapClient* map = MainMapClient())
            map->leftClickMode = on ? MapClickDomainMove : MapClickNone;
    }
    // The new palette is not deleted here: it carries wfDeleteOnClose, and its destructor empties
    // the slot again.
    void OpenOrganizePalette(uint16_t castle) override {
        auto* palette = new OrganizePalette(Settings.TheMdiClient, "軍団編成");
        WindowSlots[SlotOrganize] = palette;
        // Has to precede Create, because the client loads the rows of its castle while it is being
        // set up; otherwise it would show castle 0.
        palette->Client()->SetCastle(castle);
        palette->Create();
        palette->Show(SW_SHOW);
    }

    // The corps lists that commands 40-42 and 52-54 open for themselves.
    bool CommandListOpen() override { return Settings.ListPaletteOpen != 0; }
    void OpenCorpsCommandList(int command, const char* caption) override {
        ::OpenCorpsCommandList(command, caption);
    }
    void CreateCommandList() override { ::CreateCommandList(); }
    // Only a SecondStepList has an acting corps. The cast gives null for another kind of list and
    // for no list at all, and both are answered with -1.
    int32_t GetActingCorps() override {
        const auto* list = dynamic_cast<const SecondStepList*>(CommandListClient());
        return list ? list->GetActingCorps() : -1;
    }
    // Ignored unless the open list is a SecondStepList, so the list has to be opened before the
    // corps is set.
    void SetActingCorps(int32_t corps) override {
        if (auto* list = dynamic_cast<SecondStepList*>(CommandListClient()))
            list->SetActingCorps(corps);
    }

    // After a battle.
    void RefreshAllViews() override { ::RefreshAllViews(); }

    // The ending check's windows.
    void CloseGameWindows() override { ::CloseGameWindows(); }
    void RunEnding(int type) override { ::RunEnding(type); }
    int AskContinueAfterKampaku() override { return ::AskContinueAfterKampaku(); }
    void WaitMilliseconds(uint32_t ms) override { ::WaitMilliseconds(ms); }

    // The house lists of the diplomatic commands.
    void OpenHouseList(int command, uint16_t envoy, const std::string& prompt) override {
        ::OpenHouseList(command, envoy, prompt);
    }
    uint16_t HouseListActingCorps() override { return ::HouseListActingCorps(); }
    void ReturnHouseList() override { ::ReturnHouseList(); }
    void ShowEnvoyResult() override { ::ShowEnvoyResult(); }
};
}  // namespace

// The static object is built on the first call and lives until the program ends, so the installed
// pointer stays valid. Calling again installs the same object.
void InstallScreenView() {
    static ScreenView view;
    InstallView(&view);
}
