#pragma once

#include <optional>
#include <string>

/// The demo clinic's made-up reply to an answer code; nothing for a code that the app can't send.
std::optional<std::string> adviceFor(const std::string &code);
