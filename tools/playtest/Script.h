#pragma once

#include <iosfwd>

#include "playtest/ScriptLine.h"

namespace playtest {

class Session;

/// Carries out a script line by line; docs/playtest.md lists the lines. `state` and `stats` print to `output`.
/// The first line that fails throws `ScriptError`, which names it.
void RunScript(Session& session, std::istream& script, std::ostream& output);

} // namespace playtest
