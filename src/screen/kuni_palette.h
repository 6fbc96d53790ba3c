#pragma once

#include <string>

#include "screen/info_lines_client.h"

class TMDIClient;

// The three lines about the selected province (CurrentProvince).
class KuniClient : public InfoLinesClient {
  public:
    explicit KuniClient(TWindow* parent);

    void BuildLines() override;
};

// The province palette 国内情報.
class KuniPalette : public ZmPalette {
  public:
    explicit KuniPalette(TWindow* parent);
    KuniClient* Client() const { return client; }

  protected:
    TPoint DefaultPosition() const override;

  private:
    KuniClient* client;
};

// The intelligence report 国情報(諜報): the province palette's lines as they were when it opened.
class KuniInfoClient : public KuniClient {
  public:
    using KuniClient::KuniClient;
};

class KuniInfoPalette : public ZmPalette {
  public:
    explicit KuniInfoPalette(TWindow* parent);
    KuniInfoClient* Client() const { return client; }

  protected:
    TPoint DefaultPosition() const override;

  private:
    KuniInfoClient* client;
};

// Rebuilds the open province palette.
void RefreshKuniPalette();
