/*
 * Edits the level counter and the ad switch of one data object, and resets the save. onStart wires
 * the controls, or disables the component where the tools are not allowed; onUpdate then counts
 * the frames of a three-finger hold. A level change goes through refresh, which updates the
 * controls and also saves, while the reset and the close button reload the scene.
 */
#include "devtools/admin_panel.h"
#include "engine/canvas/toggle.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "framework/save/encrypted_database.h"
#include "run/levels/data_so.h"

#include <algorithm>

namespace ys {

/// A small panel for the level counter and a reset, which three fingers held in the upper half of the screen open and
/// close. It answers to the same remote switch as the admin panel.
class ControlPanelController : public Component {
public:
    void fields(Fields& f) override {
        f("data", data)("levelText", levelText)("skipAdstoggle", skipAdstoggle)("panel", panel);
        f("check3FingerDuration", check3FingerDuration)("_levelButtons", _levelButtons);
    }

    void reset3FingerCounter() { check3FingerCounter = check3FingerDuration; }
    // A negative amount lowers the level, which stops at 0: level 3 with -5 gives 0.
    void increaseLevel(int level) {
        data->level = std::max(data->level + level, 0);
        refresh();
    }
    void setSkipAds(bool skipAds) { data->disableAds = skipAds; }
    void resetSave();
    void hidePanel();

private:
    void onStart() override;
    void onUpdate() override;
    void refresh();

    Handle<DataSO> data;
    Handle<Text> levelText;
    Handle<Toggle> skipAdstoggle;
    Handle<SceneObject> panel;
    std::vector<AmountButton> _levelButtons;
    int check3FingerDuration = 60; // frames
    int check3FingerCounter = 0;
};

REGISTER(ControlPanelController);

namespace {
/// Without a loading screen.
void reloadAtOnce() {
    AdminPanel::prepareReload();
    const std::string name = Scenes::active().name();
    Scenes::unloadAsync(name);
    Scenes::loadAsync(name)->completed.add([name] { Scenes::setActive(*Scenes::find(name)); });
}
} // namespace

void ControlPanelController::onStart() {
    panel->setActive(false);
    // Leaving here keeps the panel hidden and its buttons unbound, and a disabled component counts
    // no touches.
    if (!AdminPanel::isAllowed()) return setEnabled(false);
    bindAmounts(this, _levelButtons, [this](int level) { increaseLevel(level); });
    skipAdstoggle->onValueChanged.add(this, &ControlPanelController::setSkipAds);
    clicksOf(*panel, "ResetSave").add(this, &ControlPanelController::resetSave);
    clicksOf(*panel, "CloseButton").add(this, &ControlPanelController::hidePanel);
    reset3FingerCounter();
    refresh();
}

void ControlPanelController::onUpdate() {
    const auto aboveMiddle = [](const Touch& touch) { return touch.position.y > Screen::size().y / 2; };
    // A frame without exactly three touches, all above the middle, starts the count again.
    if (Input::touchCount() != 3 || !std::ranges::all_of(Input::touches(), aboveMiddle)) return reset3FingerCounter();
    // With a duration of 60 the panel toggles on the 60th such frame in a row. Fingers that stay
    // down toggle it back after 60 more.
    if (--check3FingerCounter > 0) return;
    reset3FingerCounter();
    panel->setActive(!panel->activeSelf());
    refresh();
}

void ControlPanelController::refresh() {
    levelText->setText("Level: " + toText(data->level));
    // This only mirrors the data, so it must not run setSkipAds through the toggle's signal.
    skipAdstoggle->setIsOnWithoutNotify(data->disableAds);
    EncryptedDatabase::SaveGame();
}

void ControlPanelController::resetSave() {
    EncryptedDatabase::instance()->ResetDatabase();
    reloadAtOnce();
}

void ControlPanelController::hidePanel() {
    panel->setActive(false);
    reloadAtOnce();
}

} // namespace ys
