#pragma once

namespace brakkon {

// Every canvas of the game, lowest first. A screen lies above each one that can open it.
enum class CanvasOrder {
  StartUp,

  // A run.
  Sticks,
  Hud,
  Indicators,

  Lobby,
  SubTankSelect,
  Showroom,

  // Between waves and after the run.
  AbilityPick,
  StarterOffer,
  GiftRoulette,
  Revive,
  StageClear,
  GameOver,
  ChallengeResult,
  Pause,

  // These earn or spend currency, so the bar stays in sight above them. A panel up to 560 high clears it.
  Research,
  GoldBoost,
  Rewards,
  Challenge,
  Shop,
  CurrencyBar,

  GoldPack,
  TalentInfo,
  TankUnlock,
  AbilityUnlock,
  GameServices,
  Settings,
  Language,
  Help,
  Support,
  Promotion,
  OfflineEarnings,
  ConsentCover,
  Consent,
  Terms,

  Busy,
  Dialog,
};

}  // namespace brakkon
