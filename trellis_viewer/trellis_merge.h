// Merging a differential catalogue into the viewer copy of the full one
// (trellis_vesk_merge_db.cpp). Internal to libtrellis-vesk.
#pragma once

#include "trellis_vesk.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace orvex::trellis {

// Merges source `db_names[1]` into target `db_names[0]`, both in `dir`.
// 0, -1 failure, -2 cancelled. The target is unchanged after a failure or
// cancel (one transaction).
int merge_db(const std::string &dir, const std::string db_names[2], cancel_cbk callback, void *user_data);
int copy_db(sqlite3 *diff_db, sqlite3 *full_db, cancel_cbk callback, void *user_data);
// Table names in database order; -1 when the query cannot be prepared.
int list_tables(sqlite3 *db, std::vector<std::string> &names);
// Column names in column order; -1 when the query cannot be prepared.
int get_column_names(sqlite3 *db, const std::string &table, std::vector<std::string> &names);
// 0 when `query` begins with one of the names, else -1.
int is_string_in_array(const std::vector<std::string> &names, const std::string &query);
// "name" with inner quotes doubled: safe as an SQL identifier.
std::string quote_identifier(const std::string &name);

} // namespace orvex::trellis
