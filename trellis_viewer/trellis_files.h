// File helpers of the library over UTF-8 paths with backslash separators
// (trellis_files.cpp): existence, folders, the refusing opens of backup
// files, working copies, the cancellable copy, the tree removal and the
// defensive catalogue open. Internal to libtrellis-vesk.
#pragma once

#include "trellis_vesk.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace orvex::trellis {

constexpr size_t kMaxPath = 4096; // composed paths, without the NUL

// Library paths use backslashes; on POSIX '\\' maps to '/'.
std::filesystem::path native_path(const std::string &utf8);
// a + '\\' + b
std::string join(const std::string &a, const std::string &b);

int is_folder_exist(const std::string &path);
int is_file_exist(const std::string &path);
FILE *trellis_fopen(const std::string &path, const char *mode);
// Creates one folder readable by its owner only (0700): every folder the
// library makes holds working copies. 0 or -1.
int trellis_mkdir(const std::string &dir);
int trellis_stat(const std::string &path, struct stat *st);
// Text before the last separator ('\\', and '/' on POSIX); -1 without one or
// when it would not fit `buf_size` bytes with its NUL.
int trellis_vesk_dirname(const char *path, char *buf, size_t buf_size);
// Names in a folder ("." and ".." left out); -1 when it cannot be listed.
int list_folder_names(const std::string &dir, std::vector<std::string> &names);
// Removes a folder tree; a symbolic link is removed as a link, never
// followed. 0, or -1.
int remove_directory(const std::string &path);
// Files of a backup folder (job information file, catalogues, descriptors,
// vaults) may be anything a medium or a hostile folder holds. They are opened
// for reading without blocking (a FIFO or a device never hangs the caller)
// and without following a final link; anything but a regular file is
// refused with a message naming it. A descriptor, or -1 with errno (ELOOP for
// a link, EINVAL for another kind).
int open_backup_file(const std::string &path);
// The same as a "rb" stream; NULL on failure.
FILE *fopen_backup_file(const std::string &path);
// For files that SQLite opens itself: 0 when `path` is a regular file (not a
// link); else -1 with errno (ENOENT when nothing is there; a message for any
// other kind).
int check_backup_file(const std::string &path);
// A copy in the working folder: created or emptied with mode 0600, never
// through a link, a FIFO or a device. A descriptor, or -1 with errno.
int create_working_copy(const std::string &path);
// Writes all `len` bytes at `offset` (through the test hook when one is
// set). `len`, or -1 with errno (ENOSPC when the medium took nothing more).
ssize_t write_all_at(int fd, const char *data, size_t len, int64_t offset);
// Test seam: replaces the full positional write (do_pwrite_full) of every
// block of restored chunks and of copies into the working folder (NULL
// restores it). The hook returns the length written, fewer bytes counting as
// a full disk, or -1 with errno. Lets tests make the disk "full".
typedef ssize_t (*chunk_write_fn)(int fd, const void *data, size_t len, int64_t offset);
void set_chunk_write_hook(chunk_write_fn fn);
// 0, -1 short write (errno tells a full disk), -2 cancelled, -999 source or
// destination not openable (or not a regular file). The destination is
// created with mode 0600.
int copy_file_v2(const std::string &src_path, const std::string &dest_path, const char *folder_name,
                 const std::string &file_name, cancel_cbk callback, void *user_data);
int copy_file(const std::string &src_path, const std::string &dest_path, const char *folder_name,
              const std::string &file_name);

// Opens an untrusted catalogue with SQLite's defensive settings.
int open_catalogue(const std::string &path, int flags, sqlite3 **db);

} // namespace orvex::trellis
