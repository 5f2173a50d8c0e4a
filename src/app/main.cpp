#include "platform/core/engine.h"
#include "platform/desktop/window.h"

int main() {
  brakkon::Window window;
  brakkon::Engine engine;
}
