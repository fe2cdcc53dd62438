#pragma once

#include "platform/json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ys {

/// A change to a copy of the data folder of the levels played first.
using FolderChange = std::function<void(const std::filesystem::path& data)>;

/// A launch from an undamaged save that a damaged one is measured against: its records right after boot.
struct Reference {
    std::string name; // launches with the same name are the same launch, and run once
    FolderChange make;
    /// For a whole number at a limit: where it stands, as a JSON pointer, and the limit.
    std::string at;
    Json limit;
};

/// What one launch is given: a data folder to copy and what to change in it, and the remote values.
struct Case {
    std::string name;
    bool played = true; // starts from the save of the levels played first; else from none
    std::map<std::string, std::string> remote;
    FolderChange damage;
    /// When there are some, the records right after boot must equal those of one of these launches: nothing that the
    /// damaged file still held is lost. Otherwise the launch only has to start and play.
    std::vector<Reference> references;
    /// A whole number of unknown type at the limits of each type, widest first. The first whose own launch holds its
    /// limit is the type's, and counts among the references.
    std::vector<Reference> limits;
};

} // namespace ys
