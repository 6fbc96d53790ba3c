#pragma once

#include <cstdint>
#include <string>

#include "data/command_numbers.h"
#include "screen/daim_list.h"

// 大名情報: a picked house's information is bought.
class Com08DaimListClient : public DaimListClient {
  public:
    Com08DaimListClient() : DaimListClient(nullptr) {}

  protected:
    void OnPickHouse(int house) override;
};

// The envoy's result: no picks.
class Com36InfoDaimListClient : public DaimListClient {
  public:
    Com36InfoDaimListClient() : DaimListClient(nullptr) {}
};

// The house lists of 援軍要請, 使者派遣, 大名従属, 大名臣従 and 同盟破棄: a house that passes the
// pick test gets the command's action for the corps chosen before. Closed without an action,
// the corps list comes back for another corps; after one, the command ends.
class HouseActionDaimListClient : public DaimListClient {
  public:
    ~HouseActionDaimListClient() override;
    void SetActingCorps(int32_t corps) { actingCorps = corps; }
    int32_t GetActingCorps() const { return actingCorps; }

  protected:
    explicit HouseActionDaimListClient(int command) : DaimListClient(nullptr), command(command) {}
    void OnPickHouse(int house) override;

  private:
    int command;
    int32_t actingCorps = 0;
};
class Com33DaimListClient : public HouseActionDaimListClient {
  public:
    Com33DaimListClient() : HouseActionDaimListClient(CommandReinforcementRequest) {}
};
class Com36DaimListClient : public HouseActionDaimListClient {
  public:
    Com36DaimListClient() : HouseActionDaimListClient(CommandEnvoy) {}
};
class Com37DaimListClient : public HouseActionDaimListClient {
  public:
    Com37DaimListClient() : HouseActionDaimListClient(CommandSubordination) {}
};
class Com38DaimListClient : public HouseActionDaimListClient {
  public:
    Com38DaimListClient() : HouseActionDaimListClient(CommandVassalage) {}
};
class Com39DaimListClient : public HouseActionDaimListClient {
  public:
    Com39DaimListClient() : HouseActionDaimListClient(CommandAllianceBreak) {}
};

// The per-command palettes add nothing to the daimyo list's.
template <int Command>
class CommandDaimListPalette : public DaimListPalette {
  public:
    using DaimListPalette::DaimListPalette;
};
using Com08DaimListPalette = CommandDaimListPalette<CommandDaimyoInfo>;
using Com33DaimListPalette = CommandDaimListPalette<CommandReinforcementRequest>;
using Com36DaimListPalette = CommandDaimListPalette<CommandEnvoy>;
using Com37DaimListPalette = CommandDaimListPalette<CommandSubordination>;
using Com38DaimListPalette = CommandDaimListPalette<CommandVassalage>;
using Com39DaimListPalette = CommandDaimListPalette<CommandAllianceBreak>;
class Com36InfoDaimListPalette : public DaimListPalette {
  public:
    using DaimListPalette::DaimListPalette;
};

// The house list of command 33 or 36-39 for the envoy corps, its rows built for the running
// command, with `prompt` on the message line; nothing when a daimyo list is open.
void OpenHouseList(int command, uint16_t envoy, const std::string& prompt);
// The envoy corps of the open house list; kNoCorps when none is open.
uint16_t HouseListActingCorps();
// The open house list goes back to its saved position.
void ReturnHouseList();
// The envoy's result: the houses with their new relations for a moment, in the house list's slot.
void ShowEnvoyResult();
