#pragma once

#include <cstdint>

// The computer's estimates of attack and defence, strength with the guns behind it.
struct ForceEstimate {
    int strength = 0;
    int guns = 0;
};

// Rate % of the soldiers and guns counted; extra fatigue the march would add.
int EstimateGeneralStrength(uint16_t general, int rate, int extraFatigue);
int EstimateCorpsStrength(uint16_t corps, int rate);
// The garrison's six strongest generals in full, the next six at two thirds.
ForceEstimate EstimateCastleDefense(uint16_t castle);
// The same for the garrison of the castle an attack leaves from, at its owner's rate.
ForceEstimate EstimateAttackStrength(uint16_t castle, int extraFatigue);
// The owner's mobilisation %, or all soldiers when fully mobilised or in autumn and winter.
int CampaignRate(uint8_t house);
bool NotAmongTargetProvinces(uint8_t house, uint8_t province);
// Attack a and defence d after the guns: the side with more guns gains.
void WeighGuns(ForceEstimate attack, ForceEstimate defence, int& a, int& d);
// The guns weighed, the house's personality decides whether to attack.
bool DecideAttack(ForceEstimate attack, ForceEstimate defence, uint8_t personality);
