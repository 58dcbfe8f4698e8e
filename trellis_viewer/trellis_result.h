// The results the library's calls share (trellis_vesk.h documents which
// call gives which). Internal to libtrellis-vesk.
#pragma once

namespace orvex::trellis {

enum : int {
    TV_OK = 0,
    TV_NO_VERSION = -1, // also: open path neither folder nor file
    TV_NOT_FOUND = -2,
    TV_PASSWORD = -3,
    TV_SHORT_WRITE = -4,
    TV_CANCELLED = -5,
    TV_FAILURE = -999,
};

} // namespace orvex::trellis
