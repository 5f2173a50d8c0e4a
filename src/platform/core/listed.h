#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"

namespace brakkon {

// Keeps a list of every existing component of a class, in order of creation: `class Canvas : public Listed<Canvas>`.
template <class T>
class Listed {
 public:
  static const std::vector<T*>& All() { return Engine::Get<List>().members; }

 protected:
  // Takes the derived pointer, since this base is built before a cast to it would be valid.
  explicit Listed(T* self) : self_(self) { Engine::Get<List>().members.push_back(self); }

  ~Listed() {
    // Objects are freed newest first, so the search is short.
    std::vector<T*>& members = Engine::Get<List>().members;
    members.erase(std::find(members.rbegin(), members.rend(), self_).base() - 1);
  }

 private:
  struct List : System {
    std::vector<T*> members;
  };

  T* self_;
};

}  // namespace brakkon
