#pragma once

// The game formats its texts with fmt::format, since g++ 12 has no <format>.
#include <fmt/core.h>
