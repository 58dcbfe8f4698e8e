// Subcommands that register themselves: each command file of a program adds
// its registrar at start-up, and main adds them all to the parser. A program
// holds only the commands it links.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>

namespace orvex::cmdline {

// A parsed subcommand leaves its work here; main runs it after parsing.
using Action = std::function<int()>;
using Registrar = void (*)(CLI::App &app, Action &action);

// In a command file, at namespace scope:
//   const bool registered = add_command(&register_ls);
bool add_command(Registrar registrar);
// Adds every registered subcommand to `app`, in registration order.
void register_commands(CLI::App &app, Action &action);

} // namespace orvex::cmdline
