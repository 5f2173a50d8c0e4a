#pragma once

namespace brakkon {

// It opens popups as it starts, so it is built after every other screen.
void BuildLobby();

void BuildCurrencyShop();
void BuildGoldBoost();
void BuildOfflineEarnings();
void BuildRewardChests();
void BuildShowroom();
void BuildSubTankSlots();
void BuildTankUnlock();
void BuildResearch();
void BuildTalentInfo();

}  // namespace brakkon
