#pragma once

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace brakkon {

template <class T>
struct ServiceSlot : System {
  Handle<T> service;
};

// The game's one T. The first call makes it, on an object of its own that survives scene changes.
template <class T>
T& PersistentService(const char* objectName) {
  Handle<T>& service = Engine::Get<ServiceSlot<T>>().service;
  if (!service) {
    Object& object = NewObject(objectName);
    object.KeepAcrossScenes();
    service = &object.Add<T>();
  }
  return *service.Get();
}

}  // namespace brakkon
