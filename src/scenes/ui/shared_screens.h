#pragma once

namespace brakkon {

// Builds the dialog, the busy overlay and the currency bar.
void BuildSharedScreens();

}  // namespace brakkon
