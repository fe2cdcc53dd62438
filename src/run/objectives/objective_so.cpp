/*
 * Gives the objective kinds their content fields, and the counting kind its title and progress.
 * Each derived fields calls its base first, so that the point type and title are bound along with
 * its own values.
 */
#include "run/objectives/objective_so.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(VoidObjectiveSO);
REGISTER(EndGameObjectiveSO);
REGISTER(IntObjectiveSO);

void BaseObjectiveSO::fields(Fields& f) {
    f("_pointType", _pointType)("_title", _title);
}

void EndGameObjectiveSO::fields(Fields& f) {
    BaseObjectiveSO::fields(f);
    f("endGameType", endGameType);
}

void IntObjectiveSO::fields(Fields& f) {
    BaseObjectiveSO::fields(f);
    f("_value", _value);
}

// Builds the text from the present count at each call: "Kills: {0}" at 12 becomes "Kills: 12". The
// digits put in cannot form a new slot, so the search ends.
std::string IntObjectiveSO::Title() const {
    constexpr std::string_view slot = "{0}";
    std::string title = BaseObjectiveSO::Title();
    for (auto at = title.find(slot); at != std::string::npos; at = title.find(slot, at))
        title.replace(at, slot.size(), std::to_string(_currentValue));
    return title;
}

// A year replaces the number, while other points add to it: years 1900 and 1910 leave 1910, but
// kills of 2 and 3 make 5.
void IntObjectiveSO::setData(int value) {
    _currentValue = pointType() == PointType::Year ? value : _currentValue + value;
}

} // namespace ys
