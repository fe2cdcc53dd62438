#pragma once

#include "mangle/case.h"
#include "mangle/save_file.h"

namespace ys {

/// In a launch of the game in this process: the whole-number saved fields of each record, {record: {field: bits}}.
Json wholeNumberFields();
/// In a launch of the game in this process: the records as it holds them now, as the save would write them.
Json heldRecords();

/// Every saved field of `save`, first in its record, at each JSON type but its own and beyond its type; the first row
/// of each list of a different type, and each field of that row likewise. Each must load all the rest as an
/// undamaged save does. With `sample` above 1, only every sample-th of them.
void addFieldCases(const Json& save, const Json& wholeNumbers, int sample, std::vector<Case>& cases);
/// Each record of `save` a list, a number, or holding values of the wrong kind: the other records must load whole.
void addRecordCases(const Json& save, std::vector<Case>& cases);
/// The save file cut, with bits flipped, nested too deeply or holding no JSON object, so that it can no longer be read:
/// the launch must load the last good save that the store keeps beside it.
void addUnreadableCases(std::vector<Case>& cases);

/// Each value of `got` that is not as in `wanted`, by its place: "/Record/field 1 in place of 4".
std::vector<std::string> differences(const Json& got, const Json& wanted);

} // namespace ys
