#pragma once

namespace brakkon {

class AudioSource;
class Object;
class RevolveShurikenController;
class ShurikenController;

ShurikenController& BuildShuriken(Object& parent);
RevolveShurikenController& BuildRevolveShuriken(Object& parent);
// The pool's template, whose blades all share one sound.
void MakeBouncingShuriken(Object& object, AudioSource& hitSfx);

}  // namespace brakkon
