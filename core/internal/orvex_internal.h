// Internals shared by the libraries (core, restore engine, VESK): owners of
// the handles they open and the errno helpers of their failure paths. One
// copy, so a fix to how a handle is released reaches every library. Never
// installed; each library puts this folder on its private include path.
#pragma once

#include "chunk.h"
#include "file.h"
#include "util/pending_file.h"
#include "util/str.h"
#include "zlog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <unistd.h>

// Operations and method tables name only the slots a kind has (designated
// initializers); the others are null by the language's rule. GCC warns about
// such a table as if a member were forgotten, so a table is wrapped:
//   ORVEX_TABLE_BEGIN
//   const struct file_operations x_operations = {.open = x_open, ...};
//   ORVEX_TABLE_END
#define ORVEX_TABLE_BEGIN                                                                                              \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmissing-field-initializers\"")
#define ORVEX_TABLE_END _Pragma("GCC diagnostic pop")

namespace orvex::internal {

// ---- errno --------------------------------------------------------------

// Keeps errno across a scope: clean-up on a failure path must not clobber
// the error the caller is about to report.
class ErrnoKeeper {
public:
    ErrnoKeeper() noexcept : saved_(errno) {}
    ~ErrnoKeeper() { errno = saved_; }
    ErrnoKeeper(const ErrnoKeeper &) = delete;
    ErrnoKeeper &operator=(const ErrnoKeeper &) = delete;

private:
    int saved_;
};

// Sets errno and returns -1, for `return fail_errno(EINVAL);`.
inline int fail_errno(int err) noexcept
{
    errno = err;
    return -1;
}

// The system's text for errno without the thread-unsafe strerror buffer.
inline const char *errtext(int err) noexcept
{
    static thread_local char buf[128];
#if defined(_WIN32)
    strerror_s(buf, sizeof buf, err);
    return buf;
#else
    // GNU strerror_r may return a static string instead of filling buf.
    auto r = strerror_r(err, buf, sizeof buf);
    if constexpr (std::is_same_v<decltype(r), char *>)
        return r;
    else
        return buf;
#endif
}

// The C edge: runs `fn`, and nothing escapes it. An allocation failure
// becomes `fail` with ENOMEM, any other exception `fail` with `other_err`
// (each library keeps the errno its interface documents); `log_line`, when
// given, is logged for either. errno is set last, after every destructor
// inside `fn` ran, so clean-up can never overwrite the error reported.
template <class R, class F> R c_edge(R fail, F &&fn, int other_err = EIO, const char *log_line = nullptr) noexcept
{
    int err = ENOMEM;
    try {
        return fn(); // fn's locals are gone before its errno reaches the caller
    } catch (const std::bad_alloc &) {
        err = ENOMEM;
    } catch (...) {
        err = other_err;
    }
    if (log_line)
        OLOG(OLOG_ERROR, "%s", log_line);
    errno = err;
    return fail;
}

// ---- owners -------------------------------------------------------------

struct FreeDeleter {
    void operator()(void *p) const noexcept { std::free(p); }
};
template <class T> using MallocPtr = std::unique_ptr<T, FreeDeleter>;
using CharPtr = MallocPtr<char>;

struct StrDeleter {
    void operator()(str_t *s) const noexcept { str_put(s); }
};
using StrPtr = std::unique_ptr<str_t, StrDeleter>;

// Closing an object on a failure path keeps the caller's errno.
struct FileDeleter {
    void operator()(file_t *f) const noexcept
    {
        ErrnoKeeper keep;
        file_close(f);
    }
};
using FilePtr = std::unique_ptr<file_t, FileDeleter>;

struct ChunkHdrDeleter {
    void operator()(chunk_hdr_t *h) const noexcept { chunk_hdr_destroy(h); }
};
using ChunkHdrPtr = std::unique_ptr<chunk_hdr_t, ChunkHdrDeleter>;

// A pending destination that was not committed is dropped.
struct PendingDeleter {
    void operator()(pending_file_t *f) const noexcept { pending_file_discard(f); }
};
using PendingPtr = std::unique_ptr<pending_file_t, PendingDeleter>;

// An owned file descriptor. Letting it go out of scope closes it and keeps
// errno; close() closes now and reports the result (a late write error).
class Fd {
public:
    Fd() noexcept = default;
    explicit Fd(int fd) noexcept : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&o) noexcept : fd_(o.release()) {}
    Fd &operator=(Fd &&o) noexcept
    {
        if (this != &o) {
            reset();
            fd_ = o.release();
        }
        return *this;
    }
    int get() const noexcept { return fd_; }
    explicit operator bool() const noexcept { return fd_ >= 0; }
    int release() noexcept
    {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset() noexcept
    {
        ErrnoKeeper keep;
        close();
    }
    // 0, or -1 with errno; the descriptor is released either way.
    int close() noexcept
    {
        int rc = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return rc;
    }

private:
    int fd_ = -1;
};

} // namespace orvex::internal
