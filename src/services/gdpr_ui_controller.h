#pragma once

#include "platform/core/component.h"

namespace brakkon {

class Button;
class Canvas;

// Asks players in the EU for their consent: at every launch until they give it, and whenever they choose to review it
// in the settings, where they may also take it back.
class GDPR_UIController : public Component, public Singleton<GDPR_UIController> {
 public:
  // Runs `close` when the popup closes, or at once when there is nothing to ask.
  void SetOnUI(bool isAppLaunchOpen, Action close = {});
  void CloseUI();
  void BackButtonEvent() { CloseUI(); }
  void AppLaunchOpenBackButtonEvent();

  void Awake() override;
  void Start() override;

  Canvas* canvas = nullptr;
  Button* learnMoreButton = nullptr;
  Button* agreeButton = nullptr;
  Button* disagreeButton = nullptr;

 private:
  void PlaceButtons(bool isAppLaunchOpen);
  void AskToRefuse();
  void Refuse();

  Action OnClose;
};

// Hides the game from a player who has taken their consent back, until they give it again.
class InGameCIController : public Component, public Singleton<InGameCIController> {
 public:
  void SetOnUI() { Show(true); }
  void CloseUI() { Show(false); }

  // Hidden from the first, so that nothing takes it for a screen over the lobby.
  void Awake() override {
    BecomeInstance();
    CloseUI();
  }

  Canvas* canvas = nullptr;
  Object* uiAnchor = nullptr;

 private:
  void Show(bool isShown);
};

}  // namespace brakkon
