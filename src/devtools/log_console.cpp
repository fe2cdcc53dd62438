/*
 * Collects log records in a system apart from the console and draws the latest ones as text rows.
 * Every change of the history raises its revision, and an open console redraws when that differs
 * from the revision it last showed. Opening the console or switching a filter clears the shown
 * revision, which forces a redraw in the next update.
 */
#include "devtools/log_console.h"

#include "devtools/panel_buttons.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/toggle.h"
#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/text/text.h"
#include "platform/device_clock.h"
#include "platform/log.h"

#include <deque>

namespace ys {

REGISTER(LogConsole);

namespace {

constexpr std::size_t keptRecords = 500;
constexpr std::size_t shownRecords = 100;
constexpr std::size_t shownBytes = 400; // of one record

class LogHistory : public System {
public:
    struct Record {
        LogType type;
        std::string line;
    };

    // Raises the revision as well, so that an open console redraws its list as empty.
    void clear() {
        records.clear();
        ++revision;
    }

    std::deque<Record> records;
    std::size_t revision = 0;

private:
    void add(LogType type, std::string_view message) {
        records.push_back({type, DeviceClock::now().format("HH:mm:ss  ").append(message.substr(0, shownBytes))});
        // The 501st record pushes out the oldest.
        if (records.size() > keptRecords) records.pop_front();
        ++revision;
    }

    // Declared last, so that the records and the revision exist before a message can arrive and
    // outlive the subscription.
    Log::Subscription _subscription{[this](LogType type, std::string_view message) { add(type, message); }};
};

} // namespace

void LogConsole::fields(Fields& f) {
    f("_container", _container)("_list", _list)("_rowTemplate", _rowTemplate)("_logToggle", _logToggle);
    f("_warningToggle", _warningToggle)("_errorToggle", _errorToggle);
    f("_warningColor", _warningColor)("_errorColor", _errorColor);
}

void LogConsole::onAwake() {
    LogHistory& history = systemOf<LogHistory>();
    clicksOf(*_container, "Clear").add([&history] { history.clear(); });
    clicksOf(*_container, "CloseButton").add(this, &LogConsole::close);
    for (const auto& toggle : {_logToggle, _warningToggle, _errorToggle})
        toggle->onValueChanged.add(this, [this](bool) { _shownRevision.reset(); });
}

void LogConsole::open() {
    _container->setActive(true);
    _shownRevision.reset();
}

void LogConsole::close() {
    _container->setActive(false);
    onClosed();
}

void LogConsole::onUpdate() {
    const std::size_t revision = systemOf<LogHistory>().revision;
    // An empty _shownRevision equals no number, so it always gets past this test. A hidden console
    // does no work for new records.
    if (!_container->activeSelf() || _shownRevision == revision) return;
    // A reader who has scrolled back is left there.
    const bool follow = !_shownRevision || _list->verticalNormalizedPosition() < 0.01f;
    // Taken before the rows are drawn, so a record logged while drawing causes another redraw.
    _shownRevision = revision;
    showRecords();
    // The content must have its new height before the list is scrolled, or the bottom would be
    // that of the old rows.
    Layout::rebuildNow(_list->content()->object());
    if (follow) _list->setVerticalNormalizedPosition(0);
}

void LogConsole::showRecords() {
    std::deque<std::pair<std::string, Color>> lines;
    for (const auto& [type, line] : systemOf<LogHistory>().records) {
        const bool plain = type == LogType::Log, warning = type == LogType::Warning;
        // A type that is neither Log nor Warning falls under the error toggle.
        if (!(plain ? _logToggle : warning ? _warningToggle : _errorToggle)->isOn()) continue;
        lines.emplace_back(line, plain ? Color{} : warning ? _warningColor : _errorColor);
        // The limit counts only records that pass the filters: of 150 errors among 500 records,
        // the error filter alone shows the latest 100.
        if (lines.size() > shownRecords) lines.pop_front();
    }
    while (_rows.size() < lines.size()) _rows.push_back(instantiate(_rowTemplate, &_list->content()->object()));
    // Rows are reused and not destroyed: after 100 lines, a list of 30 hides the other 70.
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->object().setActive(i < lines.size());
        if (i >= lines.size()) continue;
        _rows[i]->setText(lines[i].first);
        _rows[i]->setColor(lines[i].second);
    }
}

} // namespace ys
