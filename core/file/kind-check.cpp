// The checks over the two kinds that have a header of their own on disk,
// descriptors (".ovd") and vaults (".ovt"): whether a file opens as one, and
// its header as text. They sit beside the kinds they name, so the generic
// file object needs to know none of them.
#include "file.h"

#include "common/format_internal.h"
#include "util/syscall.h"
#include "vaultfile.h"
#include "zlog.h"

#include <cerrno>
#include <cstring>

using orvex::fmt::ErrnoKeeper;

extern "C" int orvex_format_checker(const char *path, int filetype) noexcept
{
    const struct file_operations *fops = nullptr;
    int os_flags = 0;
    if (filetype == 0) {
        fops = &descriptor_operations;
        os_flags = OS_O_RDWR;
    } else if (filetype == 1) {
        fops = &vaultfile_operations;
        os_flags = OS_O_BINARY;
    } else {
        errno = EINVAL;
        return -1;
    }
    if (is_file_regular(path) != 1) {
        if (errno == 0)
            errno = EINVAL;
        return -1;
    }
    file_t *file = file_open(path, fops, os_flags, 0, nullptr);
    if (!file) {
        ErrnoKeeper keep;
        OLOG(OLOG_ERROR, "%s: open failed, %s", path, strerror(errno));
        return -1;
    }
    file_close(file);
    return 0;
}

extern "C" char *orvex_header_dump(const char *path) noexcept
{
    if (!path) {
        errno = EINVAL;
        return nullptr;
    }
    const bool is_descriptor = check_extension(path, "ovd") == 0;
    const bool is_vault = !is_descriptor && check_extension(path, "ovt") == 0;
    if (!is_descriptor && !is_vault) {
        errno = EINVAL;
        return nullptr;
    }
    file_t *file = is_descriptor ? file_open(path, &descriptor_operations, OS_O_RDWR, 0, nullptr)
                                 : file_open(path, &vaultfile_operations, OS_O_BINARY, 0, nullptr);
    if (!file) {
        ErrnoKeeper keep;
        OLOG(OLOG_ERROR, "%s: open failed, %s", path, strerror(errno));
        return nullptr;
    }
    char *text = file->fops->print_hdr ? file->fops->print_hdr(file) : nullptr;
    if (is_vault && vaultfile_verify(file, true) != 0)
        OLOG(OLOG_ERROR, "%s: check vault", path);
    ErrnoKeeper keep;
    file_close(file);
    return text;
}
