#pragma once

#include "engine/content/json.h"

namespace ys {

class ScriptedGame;

/// Carries out one request and fills in the reply, which starts as {}. What it throws becomes the reply's "error".
using Command = void (*)(ScriptedGame& game, const Reader& request, Writer reply);

/// Adds a command to the driver. Call it to initialise a static flag, in any file of this folder.
bool registerCommand(std::string_view name, Command command);

/// Adds a function that sets members of the state; those that nobody sets stay null. Call it as registerCommand.
bool registerStateSource(void (*source)(Writer state));
void writeState(Writer reply);

/// The reply to one line of input. Never throws.
Document runCommand(ScriptedGame& game, std::string_view line);

/// Whether a command has asked the driver to end.
bool quitRequested();

} // namespace ys
