#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/tween/tween.h"
#include "progress/records/upgrade_type.h"
#include "ui/buttons/video_button_ui.h"

namespace ys {

class Button;
class Image;
class Text;
class UpgradeButtonUI;

/// How a tile would be paid: with money, not at all, with a video or with a ticket.
enum class UpgradeState { None, Active, Deactive, Ads, Skipit };

/// A tile's look in one state.
struct UpgradeButtonInfo {
    std::string name;
    UpgradeState state = UpgradeState::None;
    Sprite icon;

    void fields(Fields& f);
};

class UpgradeButtonDelegate {
public:
    virtual void onButtonClick(UpgradeButtonUI& tile, UpgradeType type) = 0;

protected:
    ~UpgradeButtonDelegate() = default;
};

/// One tile of the upgrade panel. It shows what it is told and hands its presses to its delegate.
class UpgradeButtonUI : public Component, public VideoButtonDelegate {
public:
    void fields(Fields& f) override;
    UpgradeType type() const { return _type; }
    UpgradeState state() const { return _state; }

    virtual void initialize(Handle<UpgradeButtonDelegate> delegate);
    /// Only when the state is new.
    virtual void setState(UpgradeState state, float cost);
    /// Throws for a state without a row of `_infos`.
    virtual void updateDataWithState(int level, float cost, UpgradeState state);
    virtual void updateData(int level, float cost);

    void onVideoButtonClick(VideoButtonUI&) override { press(); }
    void onStatusUpdate(VideoButtonUI&) override {}

protected:
    void onEnable() override;
    void onDisable() override;
    virtual void onClick() {}

private:
    void onLoaded() override;
    void updateButton(UpgradeState state, float cost);
    void press();

    UpgradeType _type = UpgradeType::None;
    UpgradeState _state = UpgradeState::None;
    std::vector<UpgradeButtonInfo> _infos;
    Handle<Image> _logicIcon;
    Handle<Text> _logicText, _levelText, _costText;
    Handle<VideoButtonUI> _videoButtonUI;
    Handle<Image> _moneyIcon;
    Handle<Image> _bg;
    Sprite _bgSprite, _bgDeactiveSprite;
    float _scaleFactor = 1.25f;
    float _animationDuration = 0.2f; // seconds; the punch takes half
    Handle<UpgradeButtonDelegate> _delegate;
    Tween _punchTweener;
};

} // namespace ys
