#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace brakkon {

// Graphics drivers never free what they allocate as they load and first draw. The leak checker overlooks what is
// allocated while one of these lives.
#ifdef __SANITIZE_ADDRESS__
using IgnoredDriverLeaks = __lsan::ScopedDisabler;
#else
struct [[maybe_unused]] IgnoredDriverLeaks {};
#endif

}  // namespace brakkon
