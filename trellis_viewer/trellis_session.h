// The session behind the library's opaque handle, the working folder it
// shares with sibling sessions, and the preparation of its catalogue copy
// (trellis_vesk_session.cpp). Nothing here is exported from the shared
// library; tests link the library's static twin to reach it.
#pragma once

#include "trellis_listed.h"
#include "trellis_result.h"
#include "trellis_vesk.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvex::trellis {

constexpr const char *kInfoName = "HalvernTrellisSync.info";
constexpr const char *kViewerName = ".HalvernTrellisSync_viewer.db";
constexpr const char *kBookkeepingName = ".HalvernTrellisSync_info.db";

// Descriptor rows that restores read once and hold (trellis_vesk_restore.cpp).
struct HeldRows;
std::shared_ptr<HeldRows> make_held_rows();

// The working folder of a session and of the sessions opened beside it
// (trellis_vesk_open_sibling): they share its catalogue and descriptor
// copies and the descriptor rows read from them, and the last of them to
// close removes what they put there.
struct WorkingCopies {
    std::string home;   // the backup folder
    std::string folder; // the working folder
    bool use_temp = false;
    bool owns = false; // made by the session, removed whole
    std::shared_ptr<HeldRows> held_rows = make_held_rows();
    // Files that listings met, for the restores that follow them.
    ListedFiles listed;
    WorkingCopies(std::string h, std::string f, bool temp, bool own)
        : home(std::move(h)), folder(std::move(f)), use_temp(temp), owns(own)
    {}
    ~WorkingCopies();
    WorkingCopies(const WorkingCopies &) = delete;
    WorkingCopies &operator=(const WorkingCopies &) = delete;
};

} // namespace orvex::trellis

// The session behind the opaque handle.
typedef struct trellis_vesk_client {
    sqlite3 *db;
    void *dedup_restore_instance;
    char decrypt_password[1024];
    char db_home[4097];
    char working_folder[4097];
    int use_temp;
    // Working folder made by this session (a fresh "trellis-XXXXXX"); only
    // such a folder is removed whole at close. A caller's own temporary
    // folder loses only the files the session put there.
    int owns_working_folder;
    // What restores of this session keep between calls (the last descriptor
    // database, the chunk buffer); released by trellis_vesk_close.
    void *restore_state;
    // The folders whose paths this session resolved last (see resolve_path);
    // released by trellis_vesk_close.
    void *path_cache;
    // Its working copies, shared with sibling sessions.
    std::shared_ptr<orvex::trellis::WorkingCopies> working;
} TRELLIS_VESK_CLIENT;

namespace orvex::trellis {

// Number of catalogue names found (0, 1 or 2): full first, then differential.
int get_db_list(const std::string &folder, std::vector<std::string> &names);
// 0 when the viewer catalogue in `working` was built from exactly `names` of
// `home` as they are now, else -1.
int check_db_info(const std::string &working, const std::string &home, const std::vector<std::string> &names);
int save_db_info(const std::string &working, const std::string &home, const std::vector<std::string> &names);
int check_version(sqlite3 *db, int version);

} // namespace orvex::trellis
