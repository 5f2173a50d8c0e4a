#pragma once

#include "platform/core/component.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "screens/tap_sound.h"

namespace brakkon {

// The base of every modal screen: a canvas that pops and fades in and out in real time, a one-shot callback through
// which the opener chains its next step, and a place on the back key's stack. Screens derive from Screen, below.
class PanelController : public Component {
 public:
  // These two are found on the panel's own object; the second may be absent.
  Canvas* canvas = nullptr;
  TouchReceiver* graphicRaycaster = nullptr;
  AlphaGroup* canvasGroup = nullptr;
  // The body that pops; may be absent.
  Object* popupAnchor = nullptr;
  // Unless the screen gives it a listener, it clicks and does what the back key does. May be absent.
  Button* closeButton = nullptr;
  // Runs once, as the panel starts to close.
  Action OnClose;

  void Awake() override;
  // Binds the buttons and hides the panel.
  void Start() override;

  // Closes the panel, runs OnClosing, and gives up the back key.
  virtual void CloseUI();
  virtual void BackButtonEvent() { CloseUI(); }

  // These three leave the back key alone.
  void SetOnPanel();
  void ClosePanel();
  // Without animation or OnClose.
  void ClosePanelImmediate();

  // False from the moment that it starts to close.
  bool IsOpen() const { return isOpen; }
  // Rises with each opening, so that late news can tell whether it is still meant for what is shown.
  int OpenCount() const { return openCount; }

 protected:
  virtual void BindButtons() {}
  // The screen's own closing steps, after OnClose has run.
  virtual void OnClosing() {}

  // Shows the panel and takes the back key; every SetOnUI starts with one of these.
  void Open();
  void Open(Action onClose);
  void PushBackHandler();
  void RemoveBackHandler();

 private:
  void FadeTo(float alpha);
  Routine Fade(float alpha);

  bool isOpen = false;
  int openCount = 0;
  RoutineId fade;
};

// A panel with a static `Instance`:
//
//   class TutorialUIController : public Screen<TutorialUIController> {
//    public:
//     void SetOnUI() { Open(); ShowPage(0); }
//     Button* nextButton = nullptr;
//    private:
//     void BindButtons() override { OnClick(nextButton, [this] { ShowPage(page + 1); }); }
//   };
template <class T>
class Screen : public PanelController, public Singleton<T> {
 public:
  void Awake() override {
    PanelController::Awake();
    this->BecomeInstance();
  }
};

// Activates or deactivates the object of a widget or button, and so all that is on it.
inline void SetShown(Component* part, bool isShown) { part->Owner().SetActive(isShown); }

}  // namespace brakkon
