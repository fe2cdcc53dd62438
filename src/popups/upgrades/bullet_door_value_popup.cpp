/*
 * Shows what the three bullet doors give at the present level and at the next, and raises that
 * level when the offer is granted. onAwake() indexes the authored rows by door and builds the
 * animator; updateData() fills the texts and boxes for both levels, then starts the cross-fade.
 * The animator keeps itself going: nextAfter() schedules Next(), and the end of its fade-in
 * schedules the next wait. hide() breaks that chain, and onDisable() also kills the fade-in, whose
 * callback holds the animator's address.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/tween/canvas_tweens.h"
#include "popups/base/rewarded_offer_popup.h"
#include "progress/definitions/theme_assets.h"
#include "progress/inventory/inventory_manager.h"
#include "track/band/door_values.h"

#include <map>

namespace ys {

// The order matters: showDoor() uses the number of a door as an index into the list of values.
enum class DoorValueType { Door1, Door2, Door3 };

/// Where one door's present and next value are shown: in its row, and on its panel.
struct DoorValueAttributeInfo {
    void fields(Fields& f) {
        f("type", type)("currentValueText", currentValueText)("targetValueText", targetValueText);
        f("currentImage", currentImage)("targetImage", targetImage);
        f("currentDoorValueText", currentDoorValueText)("targetDoorValueText", targetDoorValueText);
        f("currentDoorImage", currentDoorImage)("targetDoorImage", targetDoorImage);
    }

    DoorValueType type = DoorValueType::Door1;
    Handle<Text> currentValueText, targetValueText; // authored as formats
    Handle<Image> currentImage, targetImage;
    Handle<Text> currentDoorValueText, targetDoorValueText;
    Handle<Image> currentDoorImage, targetDoorImage;
};

/// Cross-fades from one panel to the next, round and round.
class DoorValueAnimator {
public:
    DoorValueAnimator(std::vector<Handle<CanvasGroup>> panels, float duration, float startDelay)
        : _panels(std::move(panels)), _duration(duration), _startDelay(startDelay) {
        // Only the first panel is visible, to match _index at 0. With no panels the loop never
        // runs, so front() is not called on an empty list.
        for (const auto& panel : _panels) panel->alpha = panel == _panels.front() ? 1 : 0;
    }

    void start() {
        _isStarting = true;
        nextAfter(_startDelay);
    }
    /// A fade that is under way still ends.
    void stop() {
        // Killing the wait is not enough, since a fade under way ends in a callback that would
        // schedule another. The cleared flag stops it there.
        _isStarting = false;
        _wait.kill();
    }
    void onDestroy() {
        stop();
        _fadeIn.kill();
    }

    void Next() {
        tweenFade(current(), 0, _duration).from(1.f);
        // Moved on between the two tweens, so the first fades out the old panel and the second
        // fades in the new one.
        ++_index;
        _fadeIn = tweenFade(current(), 1, _duration).from(0.f).onComplete([this] {
            if (_isStarting) nextAfter(holdSeconds);
        });
    }

private:
    static constexpr float holdSeconds = 1;

    // The index only grows and the remainder wraps it: with three panels, index 3 is the first
    // panel again.
    CanvasGroup& current() const { return *_panels[_index % _panels.size()]; }
    void nextAfter(float seconds) {
        // A second start() would otherwise leave two waits running, each with its own chain of
        // fades. The test for panels below also keeps current() from dividing by zero.
        _wait.kill();
        if (!_panels.empty()) _wait = delayedCall(current(), seconds, [this] { Next(); });
    }

    std::vector<Handle<CanvasGroup>> _panels;
    float _duration, _startDelay; // seconds
    std::size_t _index = 0;
    bool _isStarting = false;
    Tween _wait, _fadeIn;
};

/// Offers higher years on the three bullet doors.
class BulletDoorValuePopup : public RewardedOfferPopup {
public:
    void fields(Fields& f) override {
        RewardedOfferPopup::fields(f);
        f("_spriteAtlasSO", _spriteAtlasSO)("_doorPanels", _doorPanels)("_attributeInfoList", _attributeInfoList);
    }

    void hide(BasePopupCloseReason reason) override {
        if (_doorAnimator) _doorAnimator->stop();
        RewardedOfferPopup::hide(reason);
    }

private:
    static constexpr int doorCount = 3;

    void onAwake() override {
        RewardedOfferPopup::onAwake();
        for (const DoorValueAttributeInfo& info : _attributeInfoList) _cached[info.type] = info;
        // With a first wait of 1 second, fades of 0.5 and a hold of 1, the panels change at about
        // 1, 2.5 and 4 seconds after start().
        _doorAnimator.emplace(_doorPanels, 0.5f, 1.f);
    }

    void onDisable() override {
        RewardedOfferPopup::onDisable();
        if (_doorAnimator) _doorAnimator->onDestroy();
    }

    void updateData() override {
        const int level = InventoryManager::bulletDoorLevel();
        for (const auto& [type, row] : _cached) {
            showDoor(level, type, *row.currentValueText, *row.currentImage, *row.currentDoorValueText,
                     *row.currentDoorImage);
            showDoor(level + 1, type, *row.targetValueText, *row.targetImage, *row.targetDoorValueText,
                     *row.targetDoorImage);
        }
        _doorAnimator->start();
    }

    void showDoor(int level, DoorValueType door, Text& rowText, Image& rowBox, Text& panelText, Image& panelBox) const {
        // The row's text serves as the format. Door2 has the number 1 and so takes the second of
        // the three values; at() throws if the list is shorter. The panel then copies the finished
        // text, so the two cannot differ.
        rowText.setText(formatText(rowText.text(), bulletDoorValues(level, doorCount).at(int(door))));
        panelText.setText(rowText.text());
        for (Image* box : {&rowBox, &panelBox}) box->setSprite(valueBoxSprite(*_spriteAtlasSO, level));
    }

    void grant(BasePopupCloseReason reason) override {
        hide(reason);
        announceItemReceived();
        takeTicket(reason);
        InventoryManager::upgradeBulletDoorValueLevel();
    }

    Handle<SpriteAtlasSO> _spriteAtlasSO;
    std::vector<Handle<CanvasGroup>> _doorPanels;
    std::vector<DoorValueAttributeInfo> _attributeInfoList;

    std::map<DoorValueType, DoorValueAttributeInfo> _cached;
    std::optional<DoorValueAnimator> _doorAnimator;
};

REGISTER(BulletDoorValuePopup);

} // namespace ys
