// The two ends of a daily level. Neither hides itself: its buttons reload the scene. Only content names these classes.

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/content/fields.h"
#include "popups/base/base_popup.h"
#include "run/levels/level_manager.h"
#include "ui/buttons/ui_base_video_button.h"

namespace ys {

/// Leads back to the ordinary levels.
class CalendarResultPopup : public BasePopup {
public:
    void fields(Fields& f) override {
        BasePopup::fields(f);
        f("_continueButton", _continueButton);
    }

protected:
    void onAwake() override {
        BasePopup::onAwake();
        _continueButton->onClick.add(this, &CalendarResultPopup::OnClickContinue);
    }

    /// The first exit counts.
    void lockButtons() { _container->getOrAddComponent<CanvasGroup>()->interactable = false; }

private:
    void OnClickContinue() {
        lockButtons();
        LevelManager::instance()->goToNextLevel();
    }

    Handle<Button> _continueButton;
};

class CalendarSuccessPopup : public CalendarResultPopup {};

/// Also sells another try, which does not count as a play of the day.
class CalendarFailedPopup : public CalendarResultPopup {
public:
    void fields(Fields& f) override {
        CalendarResultPopup::fields(f);
        f("_playButton", _playButton);
    }

    using BasePopup::show;
    void show(Action onComplete, Action onSkipped) override {
        BasePopup::show(std::move(onComplete), std::move(onSkipped));
        updateData();
    }

    void updateData() { _playButton->RefreshStatus(); }

private:
    void onAwake() override {
        CalendarResultPopup::onAwake();
        _playButton->onSuccess.add(this, &CalendarFailedPopup::OnPlayButtonSuccess);
    }

    void OnPlayButtonSuccess(VideoStatus) {
        lockButtons();
        LevelManager::instance()->replayCalendarLevel();
    }

    Handle<UIBaseVideoButton> _playButton;
};

REGISTER(CalendarSuccessPopup);
REGISTER(CalendarFailedPopup);

} // namespace ys
