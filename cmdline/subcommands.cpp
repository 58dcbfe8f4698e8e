#include "subcommands.h"

#include <vector>

namespace orvex::cmdline {

namespace {
// A function-local list: command files register from their static
// initialisers, whose order across files is unspecified.
std::vector<Registrar> &registrars()
{
    static std::vector<Registrar> list;
    return list;
}
} // namespace

bool add_command(Registrar registrar)
{
    registrars().push_back(registrar);
    return true;
}

void register_commands(CLI::App &app, Action &action)
{
    for (Registrar r : registrars())
        r(app, action);
}

} // namespace orvex::cmdline
