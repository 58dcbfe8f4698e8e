#include "trellis_listed.h"

namespace orvex::trellis {

void ListedFiles::remember(int version, long long folder, std::string_view name, const ListedFile &f)
{
    std::lock_guard<std::mutex> lock(mu_);
    if (newer_.size() >= kListedFiles / 2) {
        older_ = std::move(newer_);
        newer_ = Map();
    }
    Key key{version, folder, std::string(name)};
    older_.erase(key);
    newer_.insert_or_assign(std::move(key), f);
}

void ListedFiles::forget(int version, long long folder, std::string_view name)
{
    std::lock_guard<std::mutex> lock(mu_);
    const Key key{version, folder, std::string(name)};
    newer_.erase(key);
    older_.erase(key);
}

bool ListedFiles::take(int version, long long folder, std::string_view name, ListedFile &out)
{
    std::lock_guard<std::mutex> lock(mu_);
    const Key key{version, folder, std::string(name)};
    for (Map *m : {&newer_, &older_}) {
        auto it = m->find(key);
        if (it != m->end()) {
            out = it->second;
            m->erase(it);
            return true;
        }
    }
    return false;
}

} // namespace orvex::trellis
