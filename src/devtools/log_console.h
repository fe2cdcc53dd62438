#pragma once

#include "engine/scene/template.h"

#include <optional>

namespace ys {

class ScrollView;
class Text;
class Toggle;

/// Shows the latest log records, the newest at the bottom. They are kept from the first time that a console wakes, and
/// through scene loads.
class LogConsole : public Component {
public:
    void fields(Fields& f) override;
    void open();
    void close();

    Signal<> onClosed;

private:
    void onAwake() override;
    void onUpdate() override;
    void showRecords();

    Handle<SceneObject> _container;
    Handle<ScrollView> _list;
    Template<Text> _rowTemplate;
    Handle<Toggle> _logToggle, _warningToggle, _errorToggle;
    Color _warningColor, _errorColor;

    std::vector<Handle<Text>> _rows;
    std::optional<std::size_t> _shownRevision;
};

} // namespace ys
