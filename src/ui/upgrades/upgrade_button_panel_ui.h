#pragma once

#include <vector>

#include "framework/events/behaviour.h"
#include "ui/upgrades/upgrade_button_ui.h"

namespace ys {

class UpgradeButtonPanelDelegate {
public:
    /// After an upgrade, with the state by which it was paid.
    virtual void onUpgradeButtonClick(UpgradeButtonUI& tile, UpgradeType type, UpgradeState state) = 0;

protected:
    ~UpgradeButtonPanelDelegate() = default;
};

/// The row of upgrades before a run. It sells each for money, else for a ticket, else for a video.
class UpgradeButtonPanelUI : public Behaviour, public UpgradeButtonDelegate {
public:
    void fields(Fields& f) override;
    /// Shows the tiles, up to date.
    void initialize();
    void setDelegate(Handle<UpgradeButtonPanelDelegate> delegate) { _delegate = delegate; }
    void updateUpgradeButtons();
    void onButtonClick(UpgradeButtonUI& tile, UpgradeType type) override;

private:
    void onAwake() override { registerTiles(); }
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void registerTiles();
    void showVideo(Handle<UpgradeButtonUI> tile);
    void purchase(UpgradeButtonUI& tile, PaymentType payment);
    bool needsVideo(UpgradeType type) const;
    void onUpgrade();
    static Routine CheckIAPPopups();

    static inline bool _offerTried = false; // since the launch

    Handle<SceneObject> _container;
    std::vector<Handle<UpgradeButtonUI>> _upgradeButtons;
    std::vector<Handle<UpgradeButtonUI>> _registered;
    Handle<UpgradeButtonPanelDelegate> _delegate;
};

} // namespace ys
