#pragma once

#include "playtest/arguments.h"

namespace brakkon {

// Each throws an error that says what went wrong.
void RunCampaign(Arguments& arguments);
void RunCompare(Arguments& arguments);
void RunMonkey(Arguments& arguments);
void RunGallery(Arguments& arguments);

}  // namespace brakkon
