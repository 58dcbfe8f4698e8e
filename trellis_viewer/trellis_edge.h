// The C boundary of libtrellis-vesk. Every exported call checks its
// arguments, then runs its work through one of these two helpers, so no
// exception crosses into a C caller and the result is the one the call
// documents. Internal to libtrellis-vesk.
#pragma once

#include "orvex_internal.h"
#include "trellis_session.h"

#include <utility>

namespace orvex::trellis {

// Runs `fn`. Anything it throws becomes `fail`, with errno ENOMEM for an
// allocation failure and EIO for any other, set after every destructor
// inside `fn` ran.
template <class F> int edge(int fail, F &&fn) noexcept
{
    return orvex::internal::c_edge(fail, std::forward<F>(fn));
}

// The same for a call on an open session: TV_FAILURE, before anything runs,
// when `inst` is no open session or `args_ok` is false; else `fn(session)`
// under the edge.
template <class F> int with_session(void *inst, bool args_ok, F &&fn) noexcept
{
    auto *c = static_cast<TRELLIS_VESK_CLIENT *>(inst);
    if (!c || !c->db || !args_ok)
        return TV_FAILURE;
    return edge(TV_FAILURE, [&] { return fn(c); });
}

} // namespace orvex::trellis
