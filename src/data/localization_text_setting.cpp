#include "data/localization_text_setting.h"

#include "data/localization_parsing_manager.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace brakkon {

void LocalizationTextSetting::Awake() { text = Owner().Get<Text>(); }

void LocalizationTextSetting::Start() {
  // A label whose screen has already bound it keeps that binding. One without a key waits for its screen to give it
  // one, as ability names and descriptions do, and has nothing to show or to report until then.
  if (binding == Binding::None && !key.empty()) Bind(Binding::SceneKey);
}

void LocalizationTextSetting::OnDestroy() {
  if (auto* texts = LocalizationParsingManager::Instance)
    texts->DeleteOnChange({this, &LocalizationTextSetting::Refresh});
}

void LocalizationTextSetting::ChangeKey(std::string newKey) {
  key = std::move(newKey);
  Bind(Binding::ChangedKey);
}

void LocalizationTextSetting::SetReplacedText(std::string oldText, std::string newText) {
  placeholder = std::move(oldText);
  replacement = std::move(newText);
  Bind(Binding::ReplacedText);
}

void LocalizationTextSetting::Bind(Binding newBinding) {
  // A screen may wake, and set its labels, before they do.
  if (!text) Awake();
  if (std::exchange(binding, newBinding) == Binding::None) {
    LocalizationParsingManager::Instance->AddOnChange({this, &LocalizationTextSetting::Refresh});
  }
  Refresh();
}

void LocalizationTextSetting::Refresh() {
  const LocalizationParsingManager& texts = *LocalizationParsingManager::Instance;
  if (binding == Binding::SceneKey && !texts.HasText(key)) {
    Log("No text for the key \"{}\" on {}", key, Owner().name);
  } else if (binding == Binding::ReplacedText) {
    text->text = texts.GetReplaceText(key, placeholder, replacement);
  } else {
    text->text = texts.LocalizationText(key);
  }
}

}  // namespace brakkon
