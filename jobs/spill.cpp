#include "spill.h"

#include "fields.h"

#include "util/syscall.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex::jobs {

namespace {

constexpr size_t kWriteBuffer = 64 * 1024;
constexpr size_t kReadChunk = 64 * 1024;
// A line longer than this is not one we wrote.
constexpr size_t kMaxLine = 64 * 1024;

[[noreturn]] void fail(const std::string &what, int err)
{
    throw std::system_error(err, std::generic_category(), what);
}

int open_private(const std::string &path, std::string &made)
{
    if (!path.empty()) {
        ::unlink(path.c_str()); // a stale spill, or a link put in its place
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            fail("cannot create the spill file " + path, errno);
        made = path;
        return fd;
    }
    const char *tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvex-spill-XXXXXX";
    int fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (fd < 0)
        fail("cannot create a temporary spill file in " + templ, errno);
    ::unlink(templ.c_str()); // unnamed from now on: gone with the descriptor
    return fd;
}

} // namespace

Spill::Spill(const std::string &path)
{
    fd_ = open_private(path, path_);
}

Spill::~Spill()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!path_.empty())
        ::unlink(path_.c_str());
}

std::string Spill::format(const SpillEntry &e)
{
    std::string out;
    format_into(out, e);
    return out;
}

// The line of item_line() for an entry, built in place: a job appends one
// for every entry it expands.
void Spill::format_into(std::string &out, const SpillEntry &e)
{
    char number[24];
    auto field = [&](const char *key, std::string_view value) {
        out += key;
        append_encoded(out, value);
    };
    auto integer = [&](const char *key, long long v) {
        out += key;
        out.append(number, static_cast<size_t>(std::snprintf(number, sizeof number, "%lld", v)));
    };
    field("[ source=", e.source);
    field("; destination=", e.destination);
    integer("; version=", e.version);
    out += e.is_dir ? "; type=1" : "; type=0";
    integer("; size=", e.size);
    integer("; mtime=", e.mtime);
    out += e.fresh ? "; fresh=1 ]" : " ]";
}

bool Spill::parse(std::string_view line, SpillEntry &out)
{
    // The first of repeated keys counts, as find_field reads them.
    enum { kSource, kDestination, kVersion, kType, kSize, kMtime, kFresh, kKeys };
    static constexpr std::string_view keys[kKeys] = {"source", "destination", "version", "type",
                                                     "size",   "mtime",       "fresh"};
    std::string_view raw[kKeys];
    bool seen[kKeys] = {};
    if (!for_each_item_field(line, [&](std::string_view key, std::string_view value) {
            for (int k = 0; k < kKeys; ++k)
                if (key == keys[k] && !seen[k]) {
                    seen[k] = true;
                    raw[k] = value;
                }
            return true;
        }))
        return false;
    // Numbers are decoded like any value (a "%31" is a "1").
    std::string text;
    auto number = [&](int k, long long &v) {
        if (raw[k].find('%') == std::string_view::npos)
            return parse_int64(raw[k], v);
        decode_into(raw[k], text);
        return parse_int64(text, v);
    };
    long long v = 0, t = 0;
    if (!seen[kSource] || !seen[kDestination] || !seen[kVersion] || !number(kVersion, v) || v < 0 || v > 0x7fffffff)
        return false;
    out.version = static_cast<int>(v);
    decode_into(raw[kSource], out.source);
    decode_into(raw[kDestination], out.destination);
    // Lines with only the first three fields name folders to expand.
    out.is_dir = true;
    out.size = 0;
    out.mtime = 0;
    if (seen[kType]) {
        if (!number(kType, t) || (t != 0 && t != 1))
            return false;
        out.is_dir = t == 1;
    }
    if (seen[kSize] && !number(kSize, out.size))
        return false;
    if (seen[kMtime] && !number(kMtime, out.mtime))
        return false;
    out.fresh = false;
    if (seen[kFresh]) {
        long long f = 0;
        if (!number(kFresh, f) || (f != 0 && f != 1))
            return false;
        out.fresh = f == 1;
    }
    return true;
}

void Spill::append(const SpillEntry &entry)
{
    format_into(wbuf_, entry);
    wbuf_ += '\n';
    ++appended_;
    if (wbuf_.size() >= kWriteBuffer)
        flush();
}

void Spill::flush()
{
    if (do_pwrite_full(fd_, wbuf_.data(), wbuf_.size(), static_cast<uint64_t>(write_off_)) != 0)
        fail("cannot write the spill file", errno);
    write_off_ += static_cast<long long>(wbuf_.size());
    wbuf_.clear();
}

size_t Spill::read_batch(std::vector<SpillEntry> &out, size_t max)
{
    size_t n = 0;
    if (pending() > 0)
        flush();
    while (n < max && read_ < appended_) {
        size_t nl = rbuf_.find('\n', rpos_);
        if (nl == std::string::npos) {
            rbuf_.erase(0, rpos_);
            rpos_ = 0;
            if (rbuf_.size() > kMaxLine)
                fail("a spill line is too long", EIO);
            char chunk[kReadChunk];
            ssize_t got = ::pread(fd_, chunk, sizeof chunk, read_off_);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                fail("cannot read the spill file", got < 0 ? errno : EIO);
            rbuf_.append(chunk, static_cast<size_t>(got));
            read_off_ += got;
            continue;
        }
        // Parsed into the entries of the last batch, reusing their strings.
        if (n == out.size())
            out.emplace_back();
        if (!parse(std::string_view(rbuf_).substr(rpos_, nl - rpos_), out[n]))
            fail("the spill file holds a line that is not an entry", EIO);
        rpos_ = nl + 1;
        ++n;
        ++read_;
    }
    out.resize(n);
    return n;
}

} // namespace orvex::jobs
