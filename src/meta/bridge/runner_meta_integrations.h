#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

class MetaSO;
struct ReceivedAttackSaveData;

enum class FullMagazineDisplayType { Toast, Popup };

/// The run's news of the settlement: a new attack, and a full revolver. It lives in the boot scene, because a visit to
/// the settlement is what starts the count of notices afresh.
class RunnerMetaIntegrations : public BaseSingleton<RunnerMetaIntegrations> {
public:
    static constexpr std::string_view Key_FullMagazineNotificationShownCount = "Key_FullMagazineNotificationShownCount";

    void fields(Fields& f) override;

    /// The attack that the start menu should announce now, if any.
    static std::shared_ptr<ReceivedAttackSaveData> isReadyRecieveAttackToast();
    /// Whether the notice is due in that form. A yes counts as one notice shown.
    static bool isMagazineFullCondition(FullMagazineDisplayType displayType);
    /// The counts at which the notice is a popup.
    static std::vector<int> full_magazine_popup_show_order_list();

    /// Written by the toast and the popup when they show; -999 until then in each launch.
    static int& lastShownFullMagazineSlotToastLevel();
    /// Until the toast has told of it.
    bool HasReceivedAttack = false;

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void OnMetaStateChange();
    void OnMetaReceivedAttack(const std::shared_ptr<ReceivedAttackSaveData>& attack);

    Handle<MetaSO> _metaSO;
    std::shared_ptr<ReceivedAttackSaveData> _lastReceivedData;
    int full_magazine_interval = 1;    // levels between notices
    int full_magazine_shown_count = 0; // notices between visits, at most
};

} // namespace ys
