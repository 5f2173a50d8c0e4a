/*
 * Declares the builders of the challenge lobby and its result screen.
 */
#pragma once

namespace brakkon {

void BuildChallengeLobby();
void BuildChallengeResult();

}  // namespace brakkon
