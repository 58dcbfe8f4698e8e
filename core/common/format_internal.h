// Internal helpers of the on-disk formats of the core library: RAII owners,
// big-endian access, the errno-preserving C edge and the corruption report.
// Never installed; included by core sources only.
#pragma once

#include "orvex_internal.h"
#include "util/str.h"
#include "zlog.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <unistd.h>

namespace orvex::fmt {

// ---- RAII owners (shared with the other libraries) ----------------------

using orvex::internal::ErrnoKeeper;
using orvex::internal::Fd;
using orvex::internal::FreeDeleter;
using orvex::internal::MallocPtr;
using orvex::internal::StrDeleter;
using orvex::internal::StrPtr;

// ---- big-endian access --------------------------------------------------

inline void put_be16(uint8_t *p, uint16_t v) noexcept
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
inline void put_be32(uint8_t *p, uint32_t v) noexcept
{
    for (int i = 3; i >= 0; --i, v >>= 8)
        p[i] = static_cast<uint8_t>(v);
}
inline void put_be64(uint8_t *p, uint64_t v) noexcept
{
    for (int i = 7; i >= 0; --i, v >>= 8)
        p[i] = static_cast<uint8_t>(v);
}
inline uint32_t get_be32(const uint8_t *p) noexcept
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
inline uint64_t get_be64(const uint8_t *p) noexcept
{
    return (uint64_t{get_be32(p)} << 32) | get_be32(p + 4);
}

// ---- errors -------------------------------------------------------------

// The core's C edge: allocation failure ENOMEM, anything else EIO.
using orvex::internal::c_edge;

} // namespace orvex::fmt

// Logs an on-disk inconsistency at level 1 and sets errno; the caller
// returns its failure value.
#define ORVEX_CORRUPT(err, ...)                                                                                        \
    do {                                                                                                               \
        OLOG(OLOG_ERROR, __VA_ARGS__);                                                                                 \
        errno = (err);                                                                                                 \
    } while (0)
