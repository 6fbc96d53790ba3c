#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TWindow;

// Display states of the provinces.
enum ProvinceDisplayState : uint8_t {
    ProvinceHeld = 2,     // 80 % or more; also the selected province's highlight
    ProvinceInPart = 3,   // 1-79 %
    ProvinceNeutral = 4,  // not held
    ProvinceMarked = 6,
};

// An event's picture window, built hidden; it goes with its owner.
class EventPicture {
  public:
    virtual ~EventPicture() = default;
    virtual void Show() = 0;
};

// What the game's rules ask of the screen. The screen's own view is installed at start-up;
// a test may install one that records what was asked.
class GameView {
  public:
    virtual ~GameView() = default;

    // The message line: the running command's label (the record's message prefix) and the text.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ShowMessageFrom(const std::string& label, const std::string& text) = 0;
    // A refusal: the text in red with the error sound.
    virtual void ShowErrorMessage(const std::string& text) = 0;
    virtual void ClearMessage() = 0;
    // The text the message line holds now.
    virtual const std::string& MessageText() const = 0;

    // The timed pause: ticks + 2 ticks of 100 ms, or until a mouse release.
    virtual void ShowPause(int32_t ticks) = 0;

    // The yes/no question of a command over `parent`: 0 when the player answers 決定, 1 otherwise.
    // While it is asked no other command can be chosen and the game stands still.
    virtual int ConfirmDeclinedOn(TWindow* parent, const std::string& text,
                                  const char* caption1 = nullptr,
                                  const char* caption2 = nullptr) = 0;
    // The open command list's window, the parent of its questions; null when none is open.
    virtual TWindow* CommandListWindow() = 0;
    // The same over the MDI client.
    virtual int ConfirmDeclined(const std::string& text, const char* caption1 = nullptr,
                                const char* caption2 = nullptr) = 0;

    // Sets every province's display state for a phase or command and redraws it on the national
    // map: 0 garrisoned by the house, 1 the house's shares, 2 allies' shares, 3 all neutral,
    // 4 any share of the house, 5 vassals' shares. Modes 2 and 5 look at the player's treaties;
    // other modes change nothing.
    virtual void ColourProvincesByMode(uint8_t house, int mode) = 0;
    // Redraws the national map with every province neutral, unless recolouring is held.
    virtual void RedrawMainMap() = 0;
    // One province of the national map drawn in a display state.
    virtual void DrawProvinceOverlay(int province, int displayState) = 0;
    // The castle map: redrawn, or showing a province.
    virtual void RefreshSubMap() = 0;
    virtual void ShowProvinceOnSubMap(int province) = 0;
    // The castle icons of both maps, and the marks of castles picked for a command.
    virtual void DrawAllCastleIcons() = 0;
    virtual void ClearCastlePickMarks() = 0;
    // The picture of event `picture` (a row of the event picture table).
    virtual std::unique_ptr<EventPicture> OpenEventPicture(int picture) = 0;
    // The year, house and province palettes, all or one.
    virtual void RefreshPalettes() = 0;
    virtual void RefreshYearPalette() = 0;
    virtual void RefreshDaimPalette() = 0;
    virtual void RefreshKuniPalette() = 0;

    // The end of every command: the phase's buttons come back and no command runs.
    virtual void LeaveCommand() = 0;
    // The player's turn inside a house phase: begin, the held polling entry, end.
    virtual void BeginCommandPhase() = 0;
    virtual void PollCommandPhase() = 0;
    virtual void EndCommandPhase() = 0;

    // The open command list (SlotCommandList) from the list buffer and the running command:
    // header, rows and notes of a freshly built list; rows 0-9 again after a scroll or a pick;
    // one row; the two notes from the command counters.
    virtual void ShowGeneralList() = 0;
    virtual void ShowCastleList() = 0;
    virtual void ShowCorpsList() = 0;
    virtual void ShowProvinceList() = 0;
    virtual void FillGeneralRows() = 0;
    virtual void FillCastleRows() = 0;
    virtual void FillCorpsRows() = 0;
    virtual void FillProvinceRows() = 0;
    virtual void FormatGeneralRow(int row) = 0;
    virtual void FormatCastleRow(int row) = 0;
    virtual void ShowGeneralListFooter() = 0;
    virtual void ShowCastleListFooter() = 0;
    virtual void ShowCorpsListFooter() = 0;
    // Fill the list buffer for the running command from the player's castles of the current
    // province (or those linked to `castle` that are not the player's), set the row colours and
    // hand the count to the open list.
    virtual void BuildGeneralSelection() = 0;
    virtual void BuildCorpsSelection() = 0;
    virtual void BuildProvinceSelection() = 0;
    virtual void BuildNeighbourCastleSelection(uint16_t castle) = 0;

    // Sound cues: a music track (see MusicCue), a sound effect, the music stopped.
    virtual void PlayMusicTrack(int32_t cue) = 0;
    virtual void PlaySoundEffect(int32_t cue) = 0;
    virtual void StopMusic() = 0;
    virtual void StopMusicIfPlaying() = 0;

    // The command lists' windows: the running command's list opened or refilled, scrolled to a
    // top row, its castle-map link; the national map's clicks awaiting a domain move's
    // province; the army organisation window of a castle.
    virtual void OpenCommandList() = 0;
    virtual void ScrollListTo(int top) = 0;
    virtual void SetListMapLink(bool on) = 0;
    virtual void SetDomainMoveMapClicks(bool on) = 0;
    virtual void OpenOrganizePalette(uint16_t castle) = 0;

    // The corps lists that commands 40-42 and 52-54 open for themselves.
    // Whether a command list is open; no other opens then.
    virtual bool CommandListOpen() = 0;
    // Puts the command's corps list, captioned `caption`, in the command list slot with the castle
    // map picking corps for it; it appears on CreateCommandList, once its rows are chosen.
    virtual void OpenCorpsCommandList(int command, const char* caption) = 0;
    virtual void CreateCommandList() = 0;
    // The corps that acts in a two-step command, as the open second list carries it; -1 when no
    // second list is open, and setting it then does nothing.
    virtual int32_t GetActingCorps() = 0;
    virtual void SetActingCorps(int32_t corps) = 0;

    // After a battle: the palettes, the national map, the castle map on the current province.
    virtual void RefreshAllViews() = 0;

    // The ending check's windows.
    // The game's palettes and castle map closed and the frame hidden, before an ending and when
    // the game is left.
    virtual void CloseGameWindows() = 0;
    // The full-screen ending `type` (EndingType), run until it ends.
    virtual void RunEnding(int type) = 0;
    // The Kampaku ending with the maps and palettes hidden, then the question whether to go on:
    // 1 when the player stops.
    virtual int AskContinueAfterKampaku() = 0;
    // The court's waits: `ms` of the tick count while the windows handle their messages.
    virtual void WaitMilliseconds(uint32_t ms) = 0;

    // The house lists of the diplomatic commands.
    // Opens the house list of command `command` (33, 36-39) for the envoy corps, its rows built
    // for the running command, with `prompt` on the message line; nothing when one is open.
    virtual void OpenHouseList(int command, uint16_t envoy, const std::string& prompt) = 0;
    // The envoy corps the open house list was opened for; kNoCorps when none is open.
    virtual uint16_t HouseListActingCorps() = 0;
    // The open house list goes back to where the player last put it.
    virtual void ReturnHouseList() = 0;
    // The houses with their new relations after an envoy, shown for a moment in the house list's
    // place; the house list stays open.
    virtual void ShowEnvoyResult() = 0;
};

// The installed view.
GameView& View();
// Installs `view` and returns the one it replaces.
GameView* InstallView(GameView* view);
