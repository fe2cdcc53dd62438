#pragma once

#include <string>

namespace ys {

/// A made-up player.
struct LeagueUserItem {
    std::string username;
    int avatarId = 0;
    int countryId = 0; // an index into the flags
    int leagueId = 0;
};

} // namespace ys
