#pragma once

namespace ys {

class Bot;

// Ways to a level that no player has, for tools and tests. Both end in that level's start menu.

/// Sets the save's level.
void jumpToLevel(Bot& bot, int level);
/// Opens the level of a day of the month, whatever the date. The save's calendar does not learn of it.
void jumpToDay(Bot& bot, int day);

} // namespace ys
