// What a restored file costs the file system beyond a plain copy's create:
// N files of 4 KiB in folders of 6, written through the pending file of the
// restores (a nameless file linked in when complete, with its time set)
// against open(O_CREAT) + write + close, round after round in fresh folders
// of the same file system. Prints seconds, microseconds a file and the ratio.
//
// Usage: bench_pending [FILES (20000)] [WORK (./bench-pending)]
//   WORK must be on a disk file system. Nothing is removed: on some file
//   systems a mass removal slows the creates that follow it for a minute or
//   more, which would fall on the next round; remove WORK afterwards.
#include "util/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPerFolder = 6;
constexpr int kRounds = 3;

[[noreturn]] void die(const std::string &why)
{
    std::fprintf(stderr, "bench_pending: %s\n", why.c_str());
    std::exit(1);
}

// Writes `files` files below `root`; `pending` picks the way.
double write_tree(const std::string &root, int files, bool pending)
{
    std::vector<char> data(4096, 'x');
    if (::mkdir(root.c_str(), 0755) != 0)
        die("cannot make " + root);
    ::sync();
    const auto t0 = Clock::now();
    std::string folder;
    for (int i = 0; i < files; ++i) {
        if (i % kPerFolder == 0) {
            folder = root + "/d" + std::to_string(i / kPerFolder);
            if (::mkdir(folder.c_str(), 0755) != 0)
                die("cannot make " + folder);
        }
        const std::string path = folder + "/f" + std::to_string(i) + ".txt";
        if (pending) {
            pending_file_t *f = pending_file_create(path.c_str());
            if (!f || ::pwrite(pending_file_fd(f), data.data(), data.size(), 0) != static_cast<ssize_t>(data.size()) ||
                pending_file_commit(f, 1600000000, 1, 0) != 0)
                die("pending file " + path);
        } else {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size()) ||
                ::close(fd) != 0)
                die("plain file " + path);
        }
    }
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

} // namespace

int main(int argc, char **argv)
{
    const int files = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const std::string work = argc > 2 ? argv[2] : "bench-pending";
    ::mkdir(work.c_str(), 0755);
    const std::string run = work + "/run-" + std::to_string(::getpid());
    if (::mkdir(run.c_str(), 0755) != 0)
        die("cannot make " + run);
    std::vector<double> plain, pending;
    for (int r = 0; r < kRounds; ++r) {
        plain.push_back(write_tree(run + "/plain" + std::to_string(r), files, false));
        pending.push_back(write_tree(run + "/pending" + std::to_string(r), files, true));
    }
    std::sort(plain.begin(), plain.end());
    std::sort(pending.begin(), pending.end());
    const double p = plain[kRounds / 2], q = pending[kRounds / 2];
    std::printf("%d files of 4 KiB, medians of %d rounds, in %s\n", files, kRounds, run.c_str());
    std::printf("plain create + write + close:   %.3f s (%.1f us a file)\n", p, p * 1e6 / files);
    std::printf("pending file, time, link:       %.3f s (%.1f us a file)\n", q, q * 1e6 / files);
    std::printf("pending / plain = %.2f (%+.1f us a file)\n", q / p, (q - p) * 1e6 / files);
    return 0;
}
