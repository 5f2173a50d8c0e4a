#pragma once

#include "data/unlimit_int.h"
#include "platform/core/component.h"

// Changes to the record's currencies that the currency bar follows. None of these saves.
namespace brakkon {

struct GemPayment {
  // The bar counts down rather than jumps.
  bool countsDown = false;
  // Runs when a player who is short agrees to visit the shop, before it opens.
  Action beforeShop;
};

// Whether the player can pay that many gems. A button that spends them clicks only then: `ClickIf`.
bool HasGems(int price);
// Takes the price. With too few gems it opens the no-gems dialog instead and gives false.
[[nodiscard]] bool PayGems(int price, const GemPayment& payment = {});
// Offers the way to the shop's gems.
void ShowNoGemsDialog(Action beforeShop = {});

// What that many hours earn at the player's stage and income level.
UnlimitInt HoursOfIncome(int hours);

// The bar counts to the new amount, which for gems may be lower.
void AddGems(int amount);
// The lobby also shows which upgrades the gold now pays for.
void AddGold(UnlimitInt amount);

}  // namespace brakkon
