// Restoring and checking files of a session (trellis_vesk_restore.cpp):
// what the session and the tests reach besides the exported calls.
// Internal to libtrellis-vesk.
#pragma once

#include "trellis_session.h"

#include <cstddef>

namespace orvex::trellis {

// Sets up the session's restore-engine instance (vault folder, key from the
// password, single-chunk order). 0, or -1 with nothing left behind.
int initialize_dedup_restore_instance(TRELLIS_VESK_CLIENT *client);
// Releases what restores kept in the session (see restore_state).
void release_restore_state(TRELLIS_VESK_CLIENT *client);
// How many descriptor rows restores of this session and its siblings hold
// in memory, over all descriptors and for one (a larger descriptor is
// queried per file);
// for tests of both ways. Drops what is held.
void set_held_descriptor_rows(TRELLIS_VESK_CLIENT *client, size_t total, size_t each);
// Reads and checks every chunk of the file at `path` in `version` without
// writing anything, as a restore would (digests, coverage of the recorded
// size, attribute record). `progress` (may be NULL) gets the percent read
// after each chunk; non-zero cancels. `unchecked_chunks` (may be NULL) is
// increased by the number of tvt chunks read that carry no digest (an
// all-zero field), which could not be checked. Results as
// trellis_vesk_restore_file.
typedef int (*verify_progress_fn)(float progress, void *user_data);
int verify_file(TRELLIS_VESK_CLIENT *c, int version, const char *path, verify_progress_fn progress, void *user_data,
                long long *unchecked_chunks = nullptr);

} // namespace orvex::trellis
