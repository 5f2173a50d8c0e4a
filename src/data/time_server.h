#pragma once

#include "data/date_time.h"

// A clock that the player cannot set: the Date header of a public web server.
namespace brakkon::TimeServer {

// Blocks until the server answers or the request times out. Any failure gives 1 January 1900.
DateTime GetGoogleDateTime();

inline bool IsTrusted(DateTime time) { return time.Year() > 2000; }

}  // namespace brakkon::TimeServer
