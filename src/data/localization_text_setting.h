#pragma once

#include <string>
#include <utility>

#include "platform/core/component.h"

namespace brakkon {

class Text;

// Keeps the Text on its object showing the text of a key, in whichever language is current. Made without a key, it
// leaves the Text alone until its screen binds it with one of the two below.
class LocalizationTextSetting : public Component {
 public:
  explicit LocalizationTextSetting(std::string textKey = {}) : key(std::move(textKey)) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Each shows its text at once and again after every change of language. A missing key shows nothing.
  void ChangeKey(std::string newKey);
  void SetReplacedText(std::string oldText, std::string newText);

  std::string key;
  Text* text = nullptr;

 private:
  enum class Binding { None, SceneKey, ChangedKey, ReplacedText };

  void Bind(Binding newBinding);
  void Refresh();

  Binding binding = Binding::None;
  std::string placeholder;
  std::string replacement;
};

}  // namespace brakkon
