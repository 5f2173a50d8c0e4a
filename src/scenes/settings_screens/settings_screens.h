/*
 * Builders for the settings modal and the two modals beside it.
 */
#pragma once

namespace brakkon {

void BuildSettings();
void BuildLanguagePicker();
void BuildHelpPages();

}  // namespace brakkon
