#pragma once

#include "subcommands.h"

#include <cstdint>
#include <string>

namespace orvex::testkit {

// Each mkbackup_<kind>.cpp registers its subcommand at start-up:
//   static const bool registered = add_command(&register_my_command);
using orvex::cmdline::Action;
using orvex::cmdline::add_command;
using orvex::cmdline::register_commands;

// "64K", "1M", "2G", "4096": bytes. Throws std::invalid_argument.
uint64_t parse_size(const std::string &text);

} // namespace orvex::testkit
