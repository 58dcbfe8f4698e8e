// The folder session: opening (job information file, password, catalogue
// discovery, working folder, copy and merge, bookkeeping), closing, the
// version list, and the exported C calls of this layer.
#include "trellis_session.h"
#include "trellis_edge.h"
#include "trellis_files.h"
#include "trellis_jobinfo.h"
#include "trellis_merge.h"
#include "trellis_paths.h"
#include "trellis_raii.h"
#include "trellis_restore.h"

#include "restore.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <random>

#ifndef TRELLIS_BUILD_ID
#define TRELLIS_BUILD_ID "0000000000000000000000000000000000000000"
#endif

namespace orvex::trellis {

namespace {

const std::string kFullPrefix = "HalvernTrellisSync_full_";

// The number of a full catalogue name ("HalvernTrellisSync_full_%d.db"
// exactly, so "007" or a differential name does not count).
bool parse_full_number(const std::string &name, long long &number)
{
    const std::string suffix = ".db";
    if (name.size() <= kFullPrefix.size() + suffix.size() || name.compare(0, kFullPrefix.size(), kFullPrefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    std::string digits = name.substr(kFullPrefix.size(), name.size() - kFullPrefix.size() - suffix.size());
    if (digits.empty() || digits.size() > 10)
        return false;
    long long v = 0;
    size_t i = 0;
    bool neg = digits[0] == '-';
    if (neg)
        i = 1;
    if (i >= digits.size())
        return false;
    for (; i < digits.size(); ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return false;
        v = v * 10 + (digits[i] - '0');
    }
    if (neg)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX || std::to_string(v) != digits)
        return false;
    number = v;
    return true;
}

// A fresh "trellis-XXXXXX" folder under `parent`, its six X drawn from the
// system's random source; "" when none could be made.
std::string make_random_folder(const std::string &parent)
{
    static const char chars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device rd;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof chars) - 2);
    for (int attempt = 0; attempt < 64; ++attempt) {
        std::string name = "trellis-";
        for (int i = 0; i < 6; ++i)
            name += chars[pick(rd)];
        std::string folder = join(parent, name);
        if (is_file_exist(folder))
            continue;
        if (trellis_mkdir(folder) == 0)
            return folder;
        if (errno != EEXIST)
            break; // errno tells the caller why
    }
    return {};
}

// In a caller's own temporary folder only our files go, never the folder.
void remove_working_files(const std::string &working, const std::vector<std::string> &names)
{
    std::error_code ec;
    for (const char *n : {kViewerName, kBookkeepingName}) {
        std::filesystem::remove(native_path(join(working, n)), ec);
        std::filesystem::remove(native_path(join(working, std::string(n) + "-wal")), ec);
        std::filesystem::remove(native_path(join(working, std::string(n) + "-shm")), ec);
        std::filesystem::remove(native_path(join(working, std::string(n) + "-journal")), ec);
    }
    for (size_t i = 1; i < names.size(); ++i)
        std::filesystem::remove(native_path(join(working, names[i])), ec);
    if (is_folder_exist(join(working, "filedesc")) == 1)
        remove_directory(join(working, "filedesc"));
}

void discard_working(const std::string &working, bool owns, const std::vector<std::string> &names)
{
    if (owns)
        remove_directory(working);
    else
        remove_working_files(working, names);
}

int read_whole(FILE *f, std::string &text)
{
    text.clear();
    char block[8192];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, f)) > 0)
        text.append(block, got);
    return std::ferror(f) ? -1 : 0;
}

void copy_cut(char *dst, size_t room, const std::string &src)
{
    size_t n = std::min(src.size(), room - 1);
    std::memcpy(dst, src.data(), n);
    dst[n] = '\0';
}

int close_session(TRELLIS_VESK_CLIENT *c)
{
    // Statements kept by restores live on the catalogue: they go first.
    release_restore_state(c);
    release_path_cache(c);
    if (c->db) {
        if (sqlite3_close(c->db) != SQLITE_OK)
            return TV_FAILURE;
        c->db = nullptr;
    }
    if (c->dedup_restore_instance) {
        restore_destroy_instance(c->dedup_restore_instance);
        c->dedup_restore_instance = nullptr;
    }
    c->working.reset(); // the last session on the copies removes them
    std::memset(c->decrypt_password, 0, sizeof c->decrypt_password);
    delete c;
    return TV_OK;
}

// Opens the session's own connection to the viewer copy in its working
// folder and its own restore engine; closes the session on failure.
int start_session(std::unique_ptr<TRELLIS_VESK_CLIENT> c, void **inst)
{
    std::string viewer = join(c->working_folder, kViewerName);
    if (is_file_exist(viewer) != 1 || open_catalogue(viewer, SQLITE_OPEN_READWRITE, &c->db) != 0) {
        if (c->db) {
            sqlite3_close_v2(c->db);
            c->db = nullptr;
        }
        close_session(c.release());
        return TV_FAILURE;
    }
    // A copy in a working folder the session (or the one it was opened
    // beside) made is opened by nobody else, and sessions only read it (the
    // merge wrote it through its own connection, in one transaction, before
    // this). Keeping the lock spares every statement its lock, unlock and
    // check of the file header; readers' shared locks do not exclude each
    // other. A copy in a folder others may share keeps SQLite's ordinary
    // locking.
    if (c->owns_working_folder)
        sqlite3_exec(c->db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    if (initialize_dedup_restore_instance(c.get()) != 0) {
        close_session(c.release());
        return TV_FAILURE;
    }
    *inst = c.release();
    return TV_OK;
}

int prepare_catalogue(const std::string &home, const std::string &working, bool use_temp,
                      const std::vector<std::string> &names, cancel_cbk callback, void *user_data)
{
    if (names.empty())
        return TV_OK; // nothing to copy; an existing viewer copy may still serve
    // A copy that fails half-way must never pass for current later on.
    std::error_code ec;
    std::filesystem::remove(native_path(join(working, kBookkeepingName)), ec);

    auto map_copy = [](int rc) { return rc == -1 ? TV_SHORT_WRITE : rc == -2 ? TV_CANCELLED : TV_FAILURE; };
    if (names.size() == 2 && use_temp) {
        int rc = copy_file_v2(join(home, names[1]), working, nullptr, names[1], callback, user_data);
        if (rc != 0)
            return map_copy(rc);
    }
    // The viewer copy is rebuilt from scratch: drop any journal of an old one.
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        std::filesystem::remove(native_path(join(working, std::string(kViewerName) + suffix)), ec);
    int rc = copy_file_v2(join(home, names[0]), working, nullptr, kViewerName, callback, user_data);
    if (rc != 0)
        return map_copy(rc);
    if (names.size() == 2) {
        const std::string db_names[2] = {kViewerName, names[1]};
        rc = merge_db(working, db_names, callback, user_data);
        if (rc == -2)
            return TV_CANCELLED;
        if (rc != 0)
            return TV_FAILURE;
    }
    Db viewer;
    if (open_catalogue(join(working, kViewerName), SQLITE_OPEN_READWRITE, viewer.out()) == 0)
        ensure_viewer_indexes(viewer.get());
    return TV_OK;
}

// The job information file at `vesk_path` (the file, or the one in that
// folder): its path, and its text up to the first NUL, since it is searched
// as a C string, as the file was written.
int read_job_info(const char *vesk_path, std::string &info_path, std::string &text)
{
    if (is_folder_exist(vesk_path) == 1)
        info_path = join(vesk_path, kInfoName);
    else if (is_file_exist(vesk_path) == 1)
        info_path = vesk_path;
    else
        return TV_NO_VERSION;
    File info(fopen_backup_file(info_path));
    if (!info)
        return TV_NOT_FOUND;
    if (read_whole(info.get(), text) != 0)
        return TV_NOT_FOUND;
    text.resize(std::strlen(text.c_str()));
    return TV_OK;
}

// TV_OK when the folder has no signature or `password` verifies against it.
int check_access(const std::string &text, const char *password)
{
    std::string job_id, signature;
    if (get_job_id(text, job_id) != 0)
        return TV_FAILURE;
    if (get_signature(text, signature) != 0)
        return TV_FAILURE;
    if (signature.empty())
        return TV_OK;
    if (!password)
        return TV_PASSWORD;
    if (check_password(job_id, signature, password) != 0)
        return TV_PASSWORD;
    return TV_OK;
}

// Where a session keeps its catalogue and descriptor copies.
struct Working {
    std::string folder;
    bool use_temp = false;
    bool owns = false; // made for the session, removed whole
};

// The working folder: the backup folder itself, or the caller's temporary
// folder (or a fresh folder made in it) with a folder for descriptor copies.
// A temporary folder that was asked for and cannot serve is an error:
// falling back to the backup folder would write copies where the caller
// never meant them to go.
int choose_working(const std::string &home, const char *temp_path, char create_random_folder, Working &w)
{
    w.folder = home;
    w.use_temp = temp_path && *temp_path;
    if (w.use_temp && is_folder_exist(temp_path) != 1) {
        std::printf("temporary folder %s does not exist or is not a folder\n", temp_path);
        return TV_FAILURE;
    }
    if (w.use_temp) {
        if (create_random_folder == 1) {
            w.folder = make_random_folder(temp_path);
            if (w.folder.empty()) {
                std::printf("cannot create a working folder in %s, errno %d\n", temp_path, errno);
                return TV_FAILURE;
            }
            w.owns = true;
        } else {
            w.folder = temp_path;
        }
        if (trellis_mkdir(join(w.folder, "filedesc")) != 0 && is_folder_exist(join(w.folder, "filedesc")) != 1) {
            std::printf("cannot write in the temporary folder %s, errno %d\n", w.folder.c_str(), errno);
            if (w.owns)
                remove_directory(w.folder);
            return TV_FAILURE;
        }
    }
    if (w.folder.size() > kMaxPath) {
        if (w.owns)
            remove_directory(w.folder);
        return TV_FAILURE;
    }
    return TV_OK;
}

// The viewer catalogue in the working folder, copied and merged unless still
// current. What a failed attempt left in a temporary folder is discarded.
int bring_catalogue_current(const std::string &home, const Working &w, const std::vector<std::string> &names,
                            cancel_cbk callback, void *user_data)
{
    if (check_db_info(w.folder, home, names) == 0)
        return TV_OK;
    int rc = prepare_catalogue(home, w.folder, w.use_temp, names, callback, user_data);
    if (rc == TV_OK && !names.empty() && save_db_info(w.folder, home, names) != 0)
        rc = TV_FAILURE;
    if (rc != TV_OK && w.use_temp)
        discard_working(w.folder, w.owns, names);
    return rc;
}

// The first session over a prepared working folder; the folder's copies are
// discarded when the record cannot be made.
int new_session(const std::string &home, const Working &w, const std::vector<std::string> &names,
                const char *decrypt_password, void **inst)
{
    std::unique_ptr<TRELLIS_VESK_CLIENT> c(new (std::nothrow) TRELLIS_VESK_CLIENT{});
    if (c) {
        try {
            c->working = std::make_shared<WorkingCopies>(home, w.folder, w.use_temp, w.owns);
        } catch (...) {
            c.reset();
        }
    }
    if (!c) {
        if (w.use_temp)
            discard_working(w.folder, w.owns, names);
        return TV_FAILURE;
    }
    c->use_temp = w.use_temp ? 1 : 0;
    c->owns_working_folder = w.owns ? 1 : 0;
    copy_cut(c->db_home, sizeof c->db_home, home);
    copy_cut(c->working_folder, sizeof c->working_folder, w.folder);
    copy_cut(c->decrypt_password, sizeof c->decrypt_password, decrypt_password ? decrypt_password : "");
    return start_session(std::move(c), inst);
}

int open_session(const char *vesk_path, const char *decrypt_password, void **inst, const char *temp_path,
                 char create_random_folder, cancel_cbk callback, void *user_data)
{
    if (!vesk_path || !inst)
        return TV_FAILURE;
    *inst = nullptr;
    std::string info_path, text;
    int rc = read_job_info(vesk_path, info_path, text);
    if (rc != TV_OK)
        return rc;
    rc = check_access(text, decrypt_password);
    if (rc != TV_OK)
        return rc;

    // The backup folder and its catalogues.
    std::vector<char> home_buf(kMaxPath + 1);
    if (trellis_vesk_dirname(info_path.c_str(), home_buf.data(), home_buf.size()) != 0)
        return TV_FAILURE;
    const std::string home = home_buf.data();
    std::vector<std::string> names;
    if (get_db_list(home, names) < 0)
        return TV_FAILURE;

    Working w;
    rc = choose_working(home, temp_path, create_random_folder, w);
    if (rc != TV_OK)
        return rc;
    rc = bring_catalogue_current(home, w, names, callback, user_data);
    if (rc != TV_OK)
        return rc;
    return new_session(home, w, names, decrypt_password, inst);
}

// Each version whose backup ended, to `callback` until it answers non-zero.
int list_versions(TRELLIS_VESK_CLIENT *c, trellis_vesk_list_version_callback callback, void *user_data)
{
    Stmt st;
    if (st.prepare(c->db, "SELECT version_no, start_time FROM version WHERE end_time is not null") != SQLITE_OK)
        return TV_FAILURE;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        trellis_vesk_version v{};
        v.version_id = sqlite3_column_int(st.get(), 0);
        v.timestamp = sqlite3_column_int(st.get(), 1);
        if (callback(c, &v, user_data) != 0) {
            rc = SQLITE_DONE;
            break;
        }
    }
    if (rc != SQLITE_DONE)
        return TV_FAILURE;
    return st.finalize() == SQLITE_OK ? TV_OK : TV_FAILURE;
}

// Another session on the backup folder of `first`, sharing its working
// copies instead of copying and merging the catalogue again.
int open_sibling(const TRELLIS_VESK_CLIENT *first, void **inst)
{
    if (!first || !first->db || !first->working || !inst)
        return TV_FAILURE;
    *inst = nullptr;
    std::unique_ptr<TRELLIS_VESK_CLIENT> c(new (std::nothrow) TRELLIS_VESK_CLIENT{});
    if (!c)
        return TV_FAILURE;
    c->working = first->working;
    c->use_temp = first->use_temp;
    c->owns_working_folder = first->owns_working_folder;
    std::memcpy(c->db_home, first->db_home, sizeof c->db_home);
    std::memcpy(c->working_folder, first->working_folder, sizeof c->working_folder);
    std::memcpy(c->decrypt_password, first->decrypt_password, sizeof c->decrypt_password);
    return start_session(std::move(c), inst);
}

} // namespace

WorkingCopies::~WorkingCopies()
{
    if (!use_temp)
        return;
    if (owns) {
        remove_directory(folder);
        return;
    }
    std::vector<std::string> names;
    get_db_list(home, names);
    remove_working_files(folder, names);
}

int get_db_list(const std::string &folder, std::vector<std::string> &names)
{
    names.clear();
    std::vector<std::string> entries;
    if (list_folder_names(folder, entries) != 0)
        return -1;
    bool found = false;
    long long best = 0;
    for (const auto &e : entries) {
        long long n;
        if (parse_full_number(e, n) && (!found || n > best)) {
            best = n;
            found = true;
        }
    }
    if (!found)
        return 0;
    names.push_back(kFullPrefix + std::to_string(best) + ".db");
    const std::string diff = kFullPrefix + std::to_string(best) + "_diff.db";
    for (const auto &e : entries)
        if (e == diff) {
            names.push_back(diff);
            break;
        }
    return static_cast<int>(names.size());
}

int check_db_info(const std::string &working, const std::string &home, const std::vector<std::string> &names)
{
    const std::string path = join(working, kBookkeepingName);
    if (is_file_exist(path) != 1 || names.empty())
        return -1;
    // The bookkeeping row is worthless without the copy it describes.
    if (is_file_exist(join(working, kViewerName)) != 1)
        return -1;
    Db db;
    if (open_catalogue(path, SQLITE_OPEN_READONLY, db.out()) != 0)
        return -1;
    Stmt st;
    if (st.prepare(db.get(), "SELECT name, size, mtime FROM merged_db_source") != SQLITE_OK)
        return -1;
    size_t rows = 0;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        if (++rows > names.size())
            return -1;
        const unsigned char *n = sqlite3_column_text(st.get(), 0);
        std::string row_name = n ? reinterpret_cast<const char *>(n) : "";
        uint32_t size = static_cast<uint32_t>(sqlite3_column_int64(st.get(), 1));
        int32_t mtime = static_cast<int32_t>(sqlite3_column_int64(st.get(), 2));
        bool matched = false;
        for (const auto &found : names)
            if (found == row_name)
                matched = true;
        if (!matched)
            return -1;
        struct stat sb;
        if (trellis_stat(join(home, row_name), &sb) != 0)
            return -1;
        if (static_cast<uint64_t>(sb.st_size) != size || static_cast<int64_t>(sb.st_mtime) != mtime)
            return -1;
    }
    if (rc != SQLITE_DONE)
        return -1;
    return rows == names.size() ? 0 : -1;
}

int save_db_info(const std::string &working, const std::string &home, const std::vector<std::string> &names)
{
    Db db;
    if (open_catalogue(join(working, kBookkeepingName), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, db.out()) != 0)
        return -1;
    // The record is only a shortcut: losing it costs one more copy, so it is
    // not worth waiting for the disk.
    sqlite3_exec(db.get(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db.get(), "DROP TABLE IF EXISTS merged_db_source", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db.get(),
                     "CREATE TABLE IF NOT EXISTS merged_db_source( name TEXT, size INTEGER, mtime INTEGER, "
                     "PRIMARY KEY(name))",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        return -1;
    Stmt st;
    if (st.prepare(db.get(), "INSERT INTO merged_db_source(name, size, mtime) VALUES (?, ?, ?)") != SQLITE_OK)
        return -1;
    for (const auto &name : names) {
        struct stat sb;
        if (trellis_stat(join(home, name), &sb) != 0)
            return -1;
        if (sqlite3_bind_text(st.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK ||
            sqlite3_bind_int(st.get(), 2, static_cast<int>(static_cast<uint32_t>(sb.st_size))) != SQLITE_OK ||
            sqlite3_bind_int(st.get(), 3, static_cast<int>(static_cast<uint32_t>(sb.st_mtime))) != SQLITE_OK)
            return -1;
        int rc = sqlite3_step(st.get());
        if (rc != SQLITE_DONE) {
            std::printf("update failed %d %s\n", rc, sqlite3_errmsg(db.get()));
            return -1;
        }
        if (sqlite3_reset(st.get()) != SQLITE_OK)
            return -1;
    }
    return 0;
}

int check_version(sqlite3 *db, int version)
{
    Stmt st;
    if (st.prepare(db, "SELECT version_no FROM version WHERE version_no=?") != SQLITE_OK)
        return TV_FAILURE;
    sqlite3_bind_int(st.get(), 1, version);
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW)
        return 0;
    return rc == SQLITE_DONE ? -1 : TV_FAILURE;
}

} // namespace orvex::trellis

using namespace orvex::trellis;

extern "C" {

TRELLIS_VESK_API int trellis_vesk_open_v3(const char *vesk_path, const char *decrypt_password, void **trellis_vesk_inst,
                                          const char *temp_path, char create_random_folder, cancel_cbk callback,
                                          void *user_data) noexcept
{
    return edge(TV_FAILURE, [&] {
        return open_session(vesk_path, decrypt_password, trellis_vesk_inst, temp_path, create_random_folder, callback,
                            user_data);
    });
}

TRELLIS_VESK_API int trellis_vesk_open_v2(const char *vesk_path, const char *decrypt_password, void **trellis_vesk_inst,
                                          const char *temp_path, cancel_cbk callback, void *user_data) noexcept
{
    return trellis_vesk_open_v3(vesk_path, decrypt_password, trellis_vesk_inst, temp_path, 1, callback, user_data);
}

TRELLIS_VESK_API int trellis_vesk_open(const char *vesk_path, const char *decrypt_password, void **trellis_vesk_inst,
                                       const char *temp_path) noexcept
{
    return trellis_vesk_open_v3(vesk_path, decrypt_password, trellis_vesk_inst, temp_path, 1, nullptr, nullptr);
}

TRELLIS_VESK_API int trellis_vesk_open_sibling(void *trellis_vesk_inst, void **sibling_inst) noexcept
{
    return edge(TV_FAILURE, [&] {
        return open_sibling(static_cast<const TRELLIS_VESK_CLIENT *>(trellis_vesk_inst), sibling_inst);
    });
}

TRELLIS_VESK_API int trellis_vesk_close(void *trellis_vesk_inst) noexcept
{
    if (!trellis_vesk_inst)
        return TV_OK;
    return edge(TV_FAILURE, [&] { return close_session(static_cast<TRELLIS_VESK_CLIENT *>(trellis_vesk_inst)); });
}

TRELLIS_VESK_API int trellis_vesk_list_versions(void *trellis_vesk_inst, trellis_vesk_list_version_callback callback,
                                                void *user_data) noexcept
{
    return with_session(trellis_vesk_inst, callback != nullptr,
                        [&](TRELLIS_VESK_CLIENT *c) { return list_versions(c, callback, user_data); });
}

TRELLIS_VESK_API void trellis_vesk_print_version(void) noexcept
{
    std::printf("version: %s\n", TRELLIS_BUILD_ID);
}

} // extern "C"
