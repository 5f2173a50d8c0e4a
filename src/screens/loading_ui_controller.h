#pragma once

#include "screens/panel_controller.h"

namespace brakkon {

// The busy overlay, which takes every touch while the game waits for an outside service. The back key still reaches
// the screen beneath it.
class LoadingUIController : public Screen<LoadingUIController> {
 public:
  void SetOnUI() { SetOnPanel(); }
  void CloseUI() override { ClosePanel(); }
};

}  // namespace brakkon
