// Transfers that move every byte asked for. One loop serves all of them:
// the callers differ only in the system call and in what a zero count means
// (the end of the file for a read, a full medium for a write).
#include "util/syscall.h"

#include <cerrno>
#include <cstdint>
#include <unistd.h>

#if defined(_WIN32)
#error "the Windows transfers (ReadFile/WriteFile with an OVERLAPPED offset) are not part of this build"
#endif

namespace {

bool offset_fits(size_t len, uint64_t offset) noexcept
{
    if (offset > static_cast<uint64_t>(INT64_MAX) - len) {
        errno = EOVERFLOW;
        return false;
    }
    return true;
}

// Calls `step(done)` until `len` bytes moved; `step` moves bytes from
// position `done` on. The count moved, short only where a step moved
// nothing, or -1 with errno.
template <class Step> int64_t move_all(size_t len, Step &&step) noexcept
{
    size_t done = 0;
    while (done < len) {
        ssize_t n = step(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(done);
}

int write_result(int64_t moved, size_t len) noexcept
{
    if (moved < 0)
        return -1;
    if (static_cast<uint64_t>(moved) < len) {
        errno = ENOSPC; // no error, no progress: the medium took nothing more
        return -1;
    }
    return 0;
}

} // namespace

extern "C" int64_t do_pread_upto(int fd, void *buf, size_t len, uint64_t offset) noexcept
{
    if (!offset_fits(len, offset))
        return -1;
    auto *p = static_cast<uint8_t *>(buf);
    return move_all(len,
                    [&](size_t done) { return ::pread(fd, p + done, len - done, static_cast<off_t>(offset + done)); });
}

extern "C" int do_pread_full(int fd, void *buf, size_t len, uint64_t offset) noexcept
{
    int64_t got = do_pread_upto(fd, buf, len, offset);
    if (got < 0)
        return -1;
    if (static_cast<uint64_t>(got) < len) {
        errno = EIO;
        return -1;
    }
    return 0;
}

extern "C" int64_t do_read_upto(int fd, void *buf, size_t len) noexcept
{
    auto *p = static_cast<uint8_t *>(buf);
    return move_all(len, [&](size_t done) { return ::read(fd, p + done, len - done); });
}

extern "C" int do_pwrite_full(int fd, const void *buf, size_t len, uint64_t offset) noexcept
{
    if (!offset_fits(len, offset))
        return -1;
    const auto *p = static_cast<const uint8_t *>(buf);
    return write_result(
        move_all(len,
                 [&](size_t done) { return ::pwrite(fd, p + done, len - done, static_cast<off_t>(offset + done)); }),
        len);
}

extern "C" int do_write_full(int fd, const void *buf, size_t len) noexcept
{
    const auto *p = static_cast<const uint8_t *>(buf);
    return write_result(move_all(len, [&](size_t done) { return ::write(fd, p + done, len - done); }), len);
}
