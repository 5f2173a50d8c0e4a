#pragma once

namespace brakkon {

class Object;

// A few supply crates outside the walls that break when they are tapped.
void AddCrates(Object& background);

}  // namespace brakkon
