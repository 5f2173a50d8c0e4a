#pragma once

#include <string>

#include "scenes/ui/widgets.h"
#include "screens/run/run_labels.h"

// What several screens of a run have in common.
namespace brakkon {

// Lets a piece of a panel spring up, `delay` after the panel opens and whenever the piece itself appears.
void SpringIn(Host piece, float delay = 0);

// A run's result has an emblem in rays, a title below it, and a panel below that.
void AddResultEmblem(Host body, std::string_view art, Color color);
inline constexpr Box kResultTitleBox{{0, 126}, {900, 84}};
inline constexpr Box kResultPanelBox{{0, -48}, {680, 232}};

// The labels go side by side into the row.
RunLabels AddRunLabels(Row& row, float size);

// A quiet prompt that stands in for `text` while that is empty.
void AddPrompt(Text& text, std::string key);

}  // namespace brakkon
