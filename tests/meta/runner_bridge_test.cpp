#include "framework/events/events.h"
#include "meta/bridge/runner_meta_integrations.h"
#include "platform/preferences.h"
#include "run/levels/data_so.h"
#include "support/meta_fixture.h"

namespace ys {

namespace {

using Bridge = RunnerMetaIntegrations;

class RunnerBridgeTest : public MetaTest {
protected:
    static int& level() { return loadAsset<DataSO>("records/data")->level; }

    /// The full-magazine notice of each level from 10 on: Toast, Popup or none.
    static std::string notices(int levels) {
        while (saved().AddBullet(MetaMagazineBulletType::Normal)) {
        }
        std::string shown;
        for (level() = 10; level() < 10 + levels; ++level()) {
            shown += Bridge::isMagazineFullCondition(FullMagazineDisplayType::Popup)   ? 'P'
                     : Bridge::isMagazineFullCondition(FullMagazineDisplayType::Toast) ? 'T'
                                                                                       : '.';
            if (shown.back() != '.') Bridge::lastShownFullMagazineSlotToastLevel() = level();
        }
        return shown;
    }
};

TEST_F(RunnerBridgeTest, NoticesAlternateRunOutAndStartAgainAfterAVisit) {
    loadTrack();
    EXPECT_FALSE(Bridge::isMagazineFullCondition(FullMagazineDisplayType::Toast));
    EXPECT_EQ(notices(24), "T.T.P.T.P.T.P.T.T.T.....");
    enterSettlement();
    EXPECT_EQ(Preferences::getInt(Bridge::Key_FullMagazineNotificationShownCount), 0);
}

TEST_F(RunnerBridgeTest, BrokenRemoteValuesFallBack) {
    remote("meta_full_magazine_toast_interval_integer", "0");
    remote("meta_full_magazine_popup_count_text", "1,,x");
    loadTrack();
    EXPECT_EQ(notices(5), "TTPTP");
}

TEST_F(RunnerBridgeTest, AnAttackIsNewsUntilItIsSeen) {
    loadTrack();
    const auto attack = saved().receivedAttackSaveDatas.add({.playerName = "Ada"});
    int toasts = 0;
    SceneObject::create("Listener")
        ->addComponent<Behaviour>()
        ->addListener(Events::ON_SHOW_RECIEVE_ATTACKED_TOAST, [&] { ++toasts; });
    EXPECT_FALSE(Bridge::isReadyRecieveAttackToast());
    EventBus::dispatch(Bridge::instance(), Events::ON_META_RECEIVED_ATTACK, attack);
    EXPECT_EQ(toasts, 1);
    Bridge::instance()->HasReceivedAttack = true; // the toast has cleared it
    EXPECT_EQ(Bridge::isReadyRecieveAttackToast(), attack);
    attack->isSeen = true;
    EXPECT_FALSE(Bridge::isReadyRecieveAttackToast());
}

TEST_F(RunnerBridgeTest, BothPopupsOpenBeforeTheRunAndCanBeDeclined) {
    boot();
    level() = 4;
    Preferences::setInt(Bridge::Key_FullMagazineNotificationShownCount, 2);
    ASSERT_TRUE(stepUntil([] { return shows("TOWN UNLOCKED"); }));
    EXPECT_TRUE(saved().isMetaPopupShow);
    tapButton("Later");
    ASSERT_TRUE(stepUntil([] { return shows("MAGAZINE FULL"); }));
    tapButton("Later");
    EXPECT_FALSE(shows("MAGAZINE FULL"));
    EXPECT_EQ(Bridge::lastShownFullMagazineSlotToastLevel(), 4);

    boot(); // again in this process, as the tools do: the notice is due again at the same level
    level() = 4;
    Preferences::setInt(Bridge::Key_FullMagazineNotificationShownCount, 2);
    EXPECT_TRUE(stepUntil([] { return shows("MAGAZINE FULL"); }));
}

} // namespace

} // namespace ys
