#pragma once

namespace brakkon {

// The terms and the consent popups, with the cover that goes with the latter.
void BuildConsentPopups();
void BuildSupportPopup();
// The achievements and the leaderboard of the desktop's profile.
void BuildGameServicesScreens();
// It belongs to the start-up scene, so that its downloads begin early.
void BuildPromotionPopup();

}  // namespace brakkon
