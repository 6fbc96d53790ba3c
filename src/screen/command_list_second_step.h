#pragma once

#include <cstdint>

#include "screen/command_list_adapters.h"

// The first list of 武将引抜, 隣国工作, 城の破壊, 兵糧減少 and 敵の混乱: a picked corps hides
// this list and opens the second one (generals, provinces or castles) in its place.
class SecondStepCorpsListClient : public ComListClient<CGListClient> {
  public:
    ~SecondStepCorpsListClient() override;

  protected:
    explicit SecondStepCorpsListClient(int command);
    int OnPick(int index) override;
};
class Com40ListClient : public SecondStepCorpsListClient {
  public:
    Com40ListClient() : SecondStepCorpsListClient(40) {}
};
class Com41ListClient : public SecondStepCorpsListClient {
  public:
    Com41ListClient() : SecondStepCorpsListClient(41) {}
};
class Com52ListClient : public SecondStepCorpsListClient {
  public:
    Com52ListClient() : SecondStepCorpsListClient(52) {}
};
class Com53ListClient : public SecondStepCorpsListClient {
  public:
    Com53ListClient() : SecondStepCorpsListClient(53) {}
};
class Com54ListClient : public SecondStepCorpsListClient {
  public:
    Com54ListClient() : SecondStepCorpsListClient(54) {}
};

// What every second list carries from the first: the corps picked there.
class SecondStepList {
  public:
    virtual ~SecondStepList() = default;
    void SetActingCorps(int32_t corps) { actingCorps = corps; }
    int32_t GetActingCorps() const { return actingCorps; }

  private:
    int32_t actingCorps = 0;
};

// The second list: its pick and confirmation carry the action out for the acting corps and
// close both lists; 閉じる returns to the corps list.
template <class Kind>
class SecondStepListClient : public ComListClient<Kind>, public SecondStepList {
  public:
    ~SecondStepListClient() override;

  protected:
    SecondStepListClient(int command, void (*fillRows)());
    int OnPick(int index) override;
    int OnAltPick(int index) override;

  private:
    bool finished = false;
};
class Com40bListClient : public SecondStepListClient<CBListClient> {
  public:
    Com40bListClient();
};
class Com41bListClient : public SecondStepListClient<CKListClient> {
  public:
    Com41bListClient();
};
class Com52bListClient : public SecondStepListClient<CSListClient> {
  public:
    Com52bListClient();
};
class Com53bListClient : public SecondStepListClient<CSListClient> {
  public:
    Com53bListClient();
};
class Com54bListClient : public SecondStepListClient<CSListClient> {
  public:
    Com54bListClient();
};

// A second list's palette also keeps SecondListOpen.
template <int Command, class KindPalette>
class SecondStepListPalette : public KindPalette {
  public:
    SecondStepListPalette(TWindow* parent, const std::string& title, ListClient* client)
        : KindPalette(parent, title, client) {
        Settings.SecondListOpen = 1;
    }
    ~SecondStepListPalette() override { Settings.SecondListOpen = 0; }
};
using Com40bListPalette = SecondStepListPalette<40, CBListPalette>;
using Com41bListPalette = SecondStepListPalette<41, CKListPalette>;
using Com52bListPalette = SecondStepListPalette<52, CSListPalette>;
using Com53bListPalette = SecondStepListPalette<53, CSListPalette>;
using Com54bListPalette = SecondStepListPalette<54, CSListPalette>;
