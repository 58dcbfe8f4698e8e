// Paths, listing and statistics over the session's catalogue copy
// (trellis_vesk_path.cpp). Internal to libtrellis-vesk.
#pragma once

#include "trellis_session.h"

#include <sqlite3.h>

namespace orvex::trellis {

// Row id of the entry at `path`, -1 when a name does not exist, -999 on
// failure.
long long get_path_id(sqlite3 *db, const char *path);
// The same with its two statements kept by the caller between calls
// (prepared on first use, reset after each; the caller finalises them).
long long get_path_id_cached(sqlite3 *db, const char *path, sqlite3_stmt **root, sqlite3_stmt **step);
// get_path_id for the session's catalogue, starting from the longest path
// among the last folders it resolved instead of from the root: a caller that
// walks a tree folder by folder pays one lookup per folder, not one per
// folder and level (a chain of 2,000 nested folders would otherwise take
// two million). Same results as get_path_id.
long long resolve_path(TRELLIS_VESK_CLIENT *c, const char *path);
// Drops what resolve_path kept (before the catalogue is closed).
void release_path_cache(TRELLIS_VESK_CLIENT *c);
struct attr_info {
    long long size;
    long long mtime;
};
// An attribute record shorter than this lacks the size (bytes 12..19) or the
// time (from byte 20): a file with such a record is not restored.
constexpr int kAttrMinBytes = 24;
attr_info parse_attr(const void *blob, int len);
// Indexes that the listing and the path lookup need, on the viewer copy.
void ensure_viewer_indexes(sqlite3 *db);

} // namespace orvex::trellis
