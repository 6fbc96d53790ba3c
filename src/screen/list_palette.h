#pragma once

#include <string>

#include "app/widgets/zm_palette.h"
#include "screen/list_client.h"

// The frame of a command list: the list palette's open flag and saved position.
class ListPalette : public ZmPalette {
  public:
    ListPalette(TWindow* parent, const std::string& title, ListClient* client);
    ~ListPalette() override;
    ListClient* Client() const { return client; }

  protected:
    TPoint DefaultPosition() const override;

  private:
    ListClient* client;
};

// The four list kinds: generals 武将, corps 軍団, castles 城 and provinces 国.
class CBListClient : public ListClient {
  public:
    explicit CBListClient(TWindow* parent);
};
class CGListClient : public ListClient {
  public:
    explicit CGListClient(TWindow* parent);
};
class CSListClient : public ListClient {
  public:
    explicit CSListClient(TWindow* parent);
};
class CKListClient : public ListClient {
  public:
    explicit CKListClient(TWindow* parent);
};

// A kind palette makes a client of its kind when given none.
template <class KindClient>
class KindListPalette : public ListPalette {
  public:
    KindListPalette(TWindow* parent, const std::string& title, ListClient* client = nullptr)
        : ListPalette(parent, title, client ? client : new KindClient(nullptr)) {}
};
using CBListPalette = KindListPalette<CBListClient>;
using CGListPalette = KindListPalette<CGListClient>;
using CSListPalette = KindListPalette<CSListClient>;
using CKListPalette = KindListPalette<CKListClient>;

// The client of the open command list (SlotCommandList), or null.
ListClient* CommandListClient();
