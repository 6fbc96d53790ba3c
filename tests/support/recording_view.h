/*
 * Stands in for the screen while rules run, turning their requests into lines of text in `asked`,
 * in the order they came, so that a test can compare them. Plain getters answer without leaving a
 * line. Questions are answered with `declined`, which a test can set beforehand. Some requests
 * also keep state that later calls read: the last message, the acting corps, whether a corps list
 * is open and the envoy of the open house list. Only ColourProvincesByMode goes on to do the
 * rules' own work.
 */
#pragma once

#include <string>
#include <vector>

#include "data/records.h"
#include "rules/game_view.h"
#include "rules/province_display.h"

// A view that shows nothing and writes down what the rules asked of it, one line a request;
// installed for its lifetime.
class RecordingView : public GameView {
  public:
    // InstallView hands back the view it replaces and the destructor installs that one again, so
    // nested views must end in reverse order.
    RecordingView() : previous(InstallView(this)) {}
    ~RecordingView() override { InstallView(previous); }
    RecordingView(const RecordingView&) = delete;
    RecordingView& operator=(const RecordingView&) = delete;

    void ShowMessage(const std::string& text) override { Message("message ", text); }
    // The label goes into the log line only: label "A" with text "b" logs "message Ab", while
    // MessageText() returns "b".
    void ShowMessageFrom(const std::string& label, const std::string& text) override {
        Message("message " + label, text);
    }
    void ShowErrorMessage(const std::string& text) override { Message("error ", text); }
    // Logs the same line as showing an empty text: "message " with its trailing blank.
    void ClearMessage() override { Message("message ", ""); }
    const std::string& MessageText() const override { return message; }
    void ShowPause(int32_t ticks) override { asked.push_back("pause " + std::to_string(ticks)); }
    // Every question is answered with `declined`.
    int ConfirmDeclinedOn(TWindow*, const std::string& text, const char*, const char*) override {
        asked.push_back("confirm " + text);
        return declined;
    }
    TWindow* CommandListWindow() override { return nullptr; }
    // Goes through ConfirmDeclinedOn, so both kinds of question leave the same line, "confirm "
    // and the text; the other two strings are not logged.
    int ConfirmDeclined(const std::string& text, const char*, const char*) override {
        return ConfirmDeclinedOn(nullptr, text, nullptr, nullptr);
    }

    // The display states are the rules' own; only the redraw is left out.
    void ColourProvincesByMode(uint8_t house, int mode) override {
        asked.push_back("colour " + std::to_string(house) + " " + std::to_string(mode));
        // Province states are really computed, so code that reads them afterwards finds the values
        // for this house and mode.
        SetProvinceDisplayStates(house, mode);
    }
    void RedrawMainMap() override { asked.push_back("redraw map"); }
    void DrawProvinceOverlay(int province, int displayState) override {
        asked.push_back("draw province " + std::to_string(province) + " " +
                        std::to_string(displayState));
    }
    void RefreshSubMap() override { asked.push_back("refresh castle map"); }
    void ShowProvinceOnSubMap(int province) override {
        asked.push_back("castle map " + std::to_string(province));
    }
    void DrawAllCastleIcons() override { asked.push_back("draw castles"); }
    void ClearCastlePickMarks() override { asked.push_back("clear castle marks"); }
    // The picture writes into this view's `asked` through a reference, so it must be destroyed
    // before the view is.
    std::unique_ptr<EventPicture> OpenEventPicture(int picture) override {
        asked.push_back("picture " + std::to_string(picture));
        return std::make_unique<Picture>(asked);
    }
    void RefreshPalettes() override { asked.push_back("refresh palettes"); }
    void RefreshYearPalette() override { asked.push_back("refresh year"); }
    void RefreshDaimPalette() override { asked.push_back("refresh house"); }
    void RefreshKuniPalette() override { asked.push_back("refresh province"); }
    void LeaveCommand() override { asked.push_back("leave command"); }
    void BeginCommandPhase() override { asked.push_back("begin commands"); }
    void PollCommandPhase() override { asked.push_back("poll commands"); }
    void EndCommandPhase() override { asked.push_back("end commands"); }
    // These lines are the methods' own names, with the argument after a blank where one is logged,
    // and a test must match them letter for letter.
    void ShowGeneralList() override { asked.push_back("ShowGeneralList"); }
    void ShowCastleList() override { asked.push_back("ShowCastleList"); }
    void ShowCorpsList() override { asked.push_back("ShowCorpsList"); }
    void ShowProvinceList() override { asked.push_back("ShowProvinceList"); }
    void FillGeneralRows() override { asked.push_back("FillGeneralRows"); }
    void FillCastleRows() override { asked.push_back("FillCastleRows"); }
    void FillCorpsRows() override { asked.push_back("FillCorpsRows"); }
    void FillProvinceRows() override { asked.push_back("FillProvinceRows"); }
    void ShowGeneralListFooter() override { asked.push_back("ShowGeneralListFooter"); }
    void ShowCastleListFooter() override { asked.push_back("ShowCastleListFooter"); }
    void ShowCorpsListFooter() override { asked.push_back("ShowCorpsListFooter"); }
    void FormatGeneralRow(int row) override {
        asked.push_back("FormatGeneralRow " + std::to_string(row));
    }
    void FormatCastleRow(int row) override {
        asked.push_back("FormatCastleRow " + std::to_string(row));
    }
    void BuildGeneralSelection() override { asked.push_back("BuildGeneralSelection"); }
    void BuildCorpsSelection() override { asked.push_back("BuildCorpsSelection"); }
    void BuildProvinceSelection() override { asked.push_back("BuildProvinceSelection"); }
    void BuildNeighbourCastleSelection(uint16_t castle) override {
        asked.push_back("BuildNeighbourCastleSelection " + std::to_string(castle));
    }
    void PlayMusicTrack(int32_t cue) override { asked.push_back("music " + std::to_string(cue)); }
    void PlaySoundEffect(int32_t cue) override { asked.push_back("effect " + std::to_string(cue)); }
    // The two ways of stopping leave different lines, so a test can tell which one was asked for;
    // whether music plays is not tracked.
    void StopMusic() override { asked.push_back("stop music"); }
    void StopMusicIfPlaying() override { asked.push_back("stop music if playing"); }

    // The command lists' windows.
    void OpenCommandList() override { asked.push_back("OpenCommandList"); }
    void ScrollListTo(int top) override { asked.push_back("ScrollListTo " + std::to_string(top)); }
    void SetListMapLink(bool on) override {
        asked.push_back(std::string("SetListMapLink ") + (on ? "on" : "off"));
    }
    void SetDomainMoveMapClicks(bool on) override {
        asked.push_back(std::string("SetDomainMoveMapClicks ") + (on ? "on" : "off"));
    }
    void OpenOrganizePalette(uint16_t castle) override {
        asked.push_back("OpenOrganizePalette " + std::to_string(castle));
    }

    // The corps lists that commands 40-42 and 52-54 open for themselves: opening one marks a list
    // open; the acting corps is kept as set.
    bool CommandListOpen() override { return commandListOpen; }
    // Sets the flag that CommandListOpen() returns. Nothing in this class clears it again, so a
    // test that needs the list closed resets it itself.
    void OpenCorpsCommandList(int command, const char* caption) override {
        asked.push_back("open corps list " + std::to_string(command) + " " + caption);
        commandListOpen = true;
    }
    // Leaves commandListOpen alone, unlike OpenCorpsCommandList.
    void CreateCommandList() override { asked.push_back("create list"); }
    int32_t GetActingCorps() override { return actingCorps; }
    // Both logged and kept, so a later GetActingCorps() returns the corps set here.
    void SetActingCorps(int32_t corps) override {
        asked.push_back("acting corps " + std::to_string(corps));
        actingCorps = corps;
    }
    bool commandListOpen = false;
    int32_t actingCorps = -1;

    // After a battle.
    void RefreshAllViews() override { asked.push_back("refresh all views"); }

    // The ending check's windows; the question after the Kampaku is answered with `declined`.
    void CloseGameWindows() override { asked.push_back("close windows"); }
    void RunEnding(int type) override { asked.push_back("ending " + std::to_string(type)); }
    int AskContinueAfterKampaku() override {
        asked.push_back("ask continue after kampaku");
        return declined;
    }
    void WaitMilliseconds(uint32_t ms) override { asked.push_back("wait " + std::to_string(ms)); }

    // The house lists of the diplomatic commands. One house list opens at a time and stays open
    // (houseListEnvoy, kNoCorps when none).
    void OpenHouseList(int command, uint16_t envoy, const std::string& prompt) override {
        // The request is logged before the check, so a second call while a list is open adds its
        // line but shows no prompt and keeps the first envoy. With none open, command 40 and envoy
        // 3 give "OpenHouseList 40 3", then the prompt as a message.
        asked.push_back("OpenHouseList " + std::to_string(command) + " " + std::to_string(envoy));
        if (houseListEnvoy != kNoCorps) return;
        houseListEnvoy = envoy;
        Message("message ", prompt);
    }
    uint16_t HouseListActingCorps() override { return houseListEnvoy; }
    // Only logs: houseListEnvoy keeps its value, so the house list still counts as open
    // afterwards.
    void ReturnHouseList() override { asked.push_back("ReturnHouseList"); }
    void ShowEnvoyResult() override { asked.push_back("ShowEnvoyResult"); }
    uint16_t houseListEnvoy = kNoCorps;

    // The confirm questions and AskContinueAfterKampaku return this as it stands, so one value
    // serves them all until a test changes it.
    int declined = 0;

    std::vector<std::string> asked;

  private:
    struct Picture : EventPicture {
        explicit Picture(std::vector<std::string>& asked) : asked(asked) {}
        // Closing is logged on destruction, so the log shows how long the picture was held.
        ~Picture() override { asked.push_back("close picture"); }
        void Show() override { asked.push_back("show picture"); }
        std::vector<std::string>& asked;
    };

    // Logs kind and text joined but keeps the text alone for MessageText(); an error replaces the
    // kept message just as an ordinary one does.
    void Message(const std::string& kind, const std::string& text) {
        asked.push_back(kind + text);
        message = text;
    }

    // Not owned; held only to be installed again at the end.
    GameView* previous;
    std::string message;
};
