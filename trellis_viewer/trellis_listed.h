// The files a listing met, remembered for the restores that follow it.
//
// A restore job lists a folder and then restores its files one by one, each
// named by its path: without this, every file would look up its name in its
// folder and its history row again, two catalogue queries that the listing
// has just answered. The listing leaves each file's row and state here, and
// a restore of that file in that version takes them instead of asking the
// catalogue. The catalogue copy does not change while a session is open, so
// what a listing saw stays true. Sibling sessions share it: a restore job
// lists on one session and restores on the others.
//
// Bounded: at most kListedFiles entries, the older half dropped whole when
// the newer half fills. A file not found here is looked up as before, so
// the bound costs speed, never a result. Internal to libtrellis-vesk.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvex::trellis {

// What the restore of one file needs from the catalogue.
struct ListedFile {
    long long path_id = 0;
    long long fd_vault_id = 0;
    long long fd_vault_index = 0;
    long long size = 0;
    long long mtime = 0;
    int attr_len = 0; // bytes of the attribute record
    bool is_link = false;
};

class ListedFiles {
public:
    static constexpr size_t kListedFiles = 64 * 1024;

    // Remembers file `name` of folder row `folder` in `version`.
    void remember(int version, long long folder, std::string_view name, const ListedFile &f);
    // Forgets `name` of `folder` in `version`: the folder holds that name
    // twice, and a lookup by name picks one of them by its own rule.
    void forget(int version, long long folder, std::string_view name);
    // Takes (and forgets) what was remembered of `name` in `folder`.
    bool take(int version, long long folder, std::string_view name, ListedFile &out);

private:
    struct Key {
        int version;
        long long folder;
        std::string name;
        bool operator==(const Key &o) const { return version == o.version && folder == o.folder && name == o.name; }
    };
    struct KeyHash {
        size_t operator()(const Key &k) const
        {
            return std::hash<std::string>()(k.name) ^ (std::hash<long long>()(k.folder) * 31u + k.version);
        }
    };
    using Map = std::unordered_map<Key, ListedFile, KeyHash>;

    std::mutex mu_;
    Map newer_, older_;
};

} // namespace orvex::trellis
