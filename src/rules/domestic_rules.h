#pragma once

#include <cstdint>

// Domestic effects shared by the player's commands and the computer houses; the callers pay
// and test first.

void ApplyFloodControl(uint16_t corps, uint8_t province);
// Its two halves, for a caller that shows the new kokudaka before the sentiment rises.
int RaiseKokudakaByFloodControl(uint16_t corps, uint8_t province);  // the gain
void RaiseSentimentAfterFloodControl(uint8_t province, int gain);
// The gold the caller pays before ApplyMarketReform.
int MarketReformCost(uint16_t corps, uint16_t castle);
void ApplyMarketReform(uint16_t corps, uint16_t castle);
void RaiseTownByMarketReform(uint16_t corps, uint16_t castle);
void RaiseSentimentAfterMarketReform(uint16_t castle);
// CP (117 - mobilisation) / 18 paid; harvest rates and sentiments of the house's provinces fall.
void ApplyGeneralMobilisation(uint8_t house);
int GeneralMobilisationCost(uint8_t house);
