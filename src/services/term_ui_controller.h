#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brakkon {

class Button;
class Canvas;
class Text;
class Widget;

// The privacy policy and the terms of use, which a player on a Korean device agrees to before the first game.
class TermUIController : public Component, public Singleton<TermUIController> {
 public:
  struct Document {
    // Stacked from the top of `scrollContent`.
    std::vector<Text*> texts;
    Widget* scrollContent = nullptr;
    Button* agreeButton = nullptr;
    // Enabled while ticked.
    Widget* checkImage = nullptr;
  };

  // Runs `close` once the player has agreed, or at once where the terms do not apply.
  void SetOnUI(Action close);
  void CloseUI();

  void Awake() override;
  void Start() override;

  Canvas* canvas = nullptr;
  Document policy;
  Document terms;

 private:
  static void LayOut(const Document& document);

  void Toggle(const Document& document);

  Action OnClose;
};

}  // namespace brakkon
