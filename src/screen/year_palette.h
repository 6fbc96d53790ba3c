#pragma once

#include <cstdint>
#include <string>

#include "app/widgets/zm_palette.h"

class TMDIClient;

// The date and the phase. Setter arguments: a value, -1 leave the field, -2 re-format the
// stored value. A field never set shows nothing.
class YearClient : public ZmClient {
  public:
    explicit YearClient(TWindow* parent);

    void SetYear(int v);
    void SetEra(int era, int eraYear);
    void SetSeason(int v);
    void SetPhase(int v);
    // All four with one repaint.
    void SetFields(int year, int era, int eraYear, int season, int phase);
    // The four from the game-state block, without a repaint.
    void LoadFields();
    void Refresh();

    const std::string& YearText() const { return yearText; }
    const std::string& EraText() const { return eraText; }
    const std::string& SeasonText() const { return seasonText; }
    const std::string& PhaseText() const { return phaseText; }

  protected:
    void PaintTexts(TDC& dc) override;

  private:
    void Changed();

    int32_t redrawEnabled = 1;
    int32_t year = -1, era = -1, eraYear = -1, season = -1, phase = -1;
    std::string yearText, eraText, seasonText, phaseText;
};

// The year palette 年度.
class YearPalette : public ZmPalette {
  public:
    explicit YearPalette(TWindow* parent);
    YearClient* Client() const { return client; }

  protected:
    TPoint DefaultPosition() const override;

  private:
    YearClient* client;
};

// Reloads the open year palette from the game-state block.
void RefreshYearPalette();
// The house choice of a new game shows its own date: YearClient::SetFields on the open palette.
void SetYearPaletteFields(int year, int era, int eraYear, int season, int phase);
