#pragma once

#include <cstdint>

#include "rules/command_list_functions.h"
#include "screen/list_palette.h"

// A command's list window: its palette around a new client, for the tables of lists by command.
template <class Client, class Palette>
ListPalette* MakeCommandList(TWindow* parent, const char* title) {
    return new Palette(parent, title, new Client);
}

// A command's list: its picks, 決定 and closing go to the command's functions
// (CommandListTable[command]); its rows are refilled by its kind's fill operation.
template <class Kind>
class ComListClient : public Kind {
  public:
    int Command() const { return command; }

  protected:
    ComListClient(int command, void (*fillRows)())
        : Kind(nullptr), command(command), fillRows(fillRows) {}

    const CommandListFunctions& Functions() const { return CommandListTable[command]; }
    // The palette around the list takes no input while a command function asks the player.
    void EnablePalette(bool on);

    int OnAltPick(int index) override {
        Functions().unpick(index);
        return 1;
    }
    void RefreshRows() override { fillRows(); }

  private:
    int command;
    void (*fillRows)();
};

// 兵の募集, 鉄砲購入, 城の普請, 兵糧増加: picks on the press that repeat while held, and
// 決定 / 中止. Recruiting and gun buying change the records as they pick, so closing without
// 決定 restores them.
template <class Kind>
class AllocationListClient : public ComListClient<Kind> {
  public:
    ~AllocationListClient() override;

  protected:
    AllocationListClient(int command, void (*fillRows)(), bool restoreUnlessDecided);
    int OnPick(int index) override;
    int OnAltPick(int index) override;
    void OnDecide() override;

    bool decided = false;

  private:
    bool restoreUnlessDecided;
};

class Com12ListClient : public AllocationListClient<CBListClient> {
  public:
    Com12ListClient();
};
class Com13ListClient : public AllocationListClient<CBListClient> {
  public:
    Com13ListClient();
};
class Com24ListClient : public AllocationListClient<CSListClient> {
  public:
    Com24ListClient();
};
class Com25ListClient : public AllocationListClient<CSListClient> {
  public:
    Com25ListClient();
};

// 軍団編成: a castle picked opens the army organisation window.
class Com16ListClient : public ComListClient<CSListClient> {
  public:
    Com16ListClient();
    ~Com16ListClient() override;

  protected:
    int OnPick(int index) override;
};

// 俸禄加増: each pick raises a general at once; only 決定 keeps the raises.
class Com17ListClient : public ComListClient<CBListClient> {
  public:
    Com17ListClient();
    ~Com17ListClient() override;

  protected:
    int OnPick(int index) override;
    void OnDecide() override { decided = true; }

  private:
    bool decided = false;
};

// 武将追放, 武将隠居: the picked general's action follows at once; the list stays.
class PickThenActListClient : public ComListClient<CBListClient> {
  public:
    ~PickThenActListClient() override;

  protected:
    explicit PickThenActListClient(int command);
    int OnPick(int index) override;
};
class Com18ListClient : public PickThenActListClient {
  public:
    Com18ListClient() : PickThenActListClient(18) {}
};
class Com19ListClient : public PickThenActListClient {
  public:
    Com19ListClient() : PickThenActListClient(19) {}
};

// 治水開墾, 楽市楽座, 鉱山開発 and 朝廷使者: the picked corps' action runs with the palette
// disabled; carried out, the list closes (中止, or 決定 for the court envoy).
class CorpsActionListClient : public ComListClient<CGListClient> {
  public:
    ~CorpsActionListClient() override;

  protected:
    CorpsActionListClient(int command, bool closeByDecide);
    int OnPick(int index) override;

  private:
    bool closeByDecide;
};
class Com28ListClient : public CorpsActionListClient {
  public:
    Com28ListClient() : CorpsActionListClient(28, false) {}
};
class Com29ListClient : public CorpsActionListClient {
  public:
    Com29ListClient() : CorpsActionListClient(29, false) {}
};
class Com30ListClient : public CorpsActionListClient {
  public:
    Com30ListClient() : CorpsActionListClient(30, false) {}
};
class Com42ListClient : public CorpsActionListClient {
  public:
    Com42ListClient() : CorpsActionListClient(42, true) {}
};

// 領内移動: a corps, then its destination castle on the castle map.
class Com32ListClient : public ComListClient<CGListClient> {
  public:
    Com32ListClient();
    ~Com32ListClient() override;
    bool ReadyForCorps() const { return readyForCorps; }

  protected:
    int OnPick(int index) override;
    int OnAltPick(int index) override;
    void OnMapPick(int castle) override;

  private:
    // Back to the corps choice, the list's rows linked to the map again.
    void AwaitCorps();
    bool readyForCorps = true;
};

// 作戦行動: a corps, then the castle it attacks on the castle map.
class Com44ListClient : public ComListClient<CGListClient> {
  public:
    Com44ListClient();
    ~Com44ListClient() override;
    bool ReadyForCorps() const { return readyForCorps; }

  protected:
    int OnPick(int index) override;
    int OnAltPick(int index) override;
    void OnMapPick(int castle) override;

  private:
    void AskForCorpsAgain();
    bool readyForCorps = true;
};

// 援軍要請, 使者派遣, 大名従属, 大名臣従, 同盟破棄: the picked corps goes to a house chosen in
// the daimyo list, which hands back to this list or ends the command.
class HouseCorpsListClient : public ComListClient<CGListClient> {
  public:
    ~HouseCorpsListClient() override;

  protected:
    explicit HouseCorpsListClient(int command);
    int OnPick(int index) override;
};
class Com33ListClient : public HouseCorpsListClient {
  public:
    Com33ListClient() : HouseCorpsListClient(33) {}
};
class Com36ListClient : public HouseCorpsListClient {
  public:
    Com36ListClient() : HouseCorpsListClient(36) {}
};
class Com37ListClient : public HouseCorpsListClient {
  public:
    Com37ListClient() : HouseCorpsListClient(37) {}
};
class Com38ListClient : public HouseCorpsListClient {
  public:
    Com38ListClient() : HouseCorpsListClient(38) {}
};
class Com39ListClient : public HouseCorpsListClient {
  public:
    Com39ListClient() : HouseCorpsListClient(39) {}
};

// The per-command palettes add nothing to their kind's.
template <int Command, class KindPalette>
class CommandListPalette : public KindPalette {
  public:
    using KindPalette::KindPalette;
};
using Com12ListPalette = CommandListPalette<12, CBListPalette>;
using Com13ListPalette = CommandListPalette<13, CBListPalette>;
using Com16ListPalette = CommandListPalette<16, CSListPalette>;
using Com17ListPalette = CommandListPalette<17, CBListPalette>;
using Com18ListPalette = CommandListPalette<18, CBListPalette>;
using Com19ListPalette = CommandListPalette<19, CBListPalette>;
using Com24ListPalette = CommandListPalette<24, CSListPalette>;
using Com25ListPalette = CommandListPalette<25, CSListPalette>;
using Com28ListPalette = CommandListPalette<28, CGListPalette>;
using Com29ListPalette = CommandListPalette<29, CGListPalette>;
using Com30ListPalette = CommandListPalette<30, CGListPalette>;
using Com32ListPalette = CommandListPalette<32, CGListPalette>;
using Com33ListPalette = CommandListPalette<33, CGListPalette>;
using Com36ListPalette = CommandListPalette<36, CGListPalette>;
using Com37ListPalette = CommandListPalette<37, CGListPalette>;
using Com38ListPalette = CommandListPalette<38, CGListPalette>;
using Com39ListPalette = CommandListPalette<39, CGListPalette>;
using Com40ListPalette = CommandListPalette<40, CGListPalette>;
using Com41ListPalette = CommandListPalette<41, CGListPalette>;
using Com42ListPalette = CommandListPalette<42, CGListPalette>;
using Com44ListPalette = CommandListPalette<44, CGListPalette>;
using Com52ListPalette = CommandListPalette<52, CGListPalette>;
using Com53ListPalette = CommandListPalette<53, CGListPalette>;
using Com54ListPalette = CommandListPalette<54, CGListPalette>;
