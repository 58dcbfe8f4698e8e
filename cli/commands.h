#pragma once

#include "subcommands.h"

namespace orvex::cli {

enum ExitCode { EXIT_OK = 0, EXIT_FAILURE_OTHER = 1, EXIT_USAGE = 2, EXIT_PASSWORD = 3, EXIT_NOT_FOUND = 4 };

// Each command file registers its subcommand at start-up:
//   static const bool registered = add_command(&register_ls);
using orvex::cmdline::Action;
using orvex::cmdline::add_command;
using orvex::cmdline::register_commands;

} // namespace orvex::cli
