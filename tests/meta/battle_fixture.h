#pragma once

#include "framework/save/encrypted_database.h"
#include "meta/battle/battle_world_controller.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "run/levels/data_so.h"
#include "support/meta_fixture.h"

namespace ys {

/// The settlement scene with one finished area, a loaded revolver and opponents of the first settlement's size.
class BattleTest : public MetaTest {
protected:
    static BattleWorldController& battle() { return *BattleWorldController::instance(); }
    static int bullets() { return int(saved().magazineSaveDatas.size()); }

    /// One letter for each slot: b for a bullet, r for a rocket. `prepare` may change the save further.
    void enterWith(std::string_view magazine, const std::function<void()>& prepare = {}) {
        loadTrack();
        loadAsset<DataSO>("records/data")->level = 5;
        finishAreas(1);
        for (const char kind : magazine) {
            const auto type = kind == 'r' ? MetaMagazineBulletType::Rocket : MetaMagazineBulletType::Normal;
            saved().magazineSaveDatas.add({.id = bullets(), .type = type, .isLoaded = true});
        }
        if (prepare) prepare();
        enterSettlement();
    }

    static ReceivedAttackSaveData& addAttack(std::string name, MetaAttackType type, bool isSeen) {
        const int count = int(saved().receivedAttackSaveDatas.size());
        return *saved().receivedAttackSaveDatas.add({.playerName = std::move(name),
                                                     .avatarId = count,
                                                     .attackType = type,
                                                     .emojiType = EmojiType::Smiley03,
                                                     .lootValue = 40,
                                                     .time = DeviceClock::now().ticks - 100 + count,
                                                     .isNew = true,
                                                     .isSeen = isSeen});
    }

    void waitFor(MetaGameState wanted) {
        ASSERT_TRUE(stepUntil([=] { return state() == wanted; }));
    }

    void findOpponent() {
        tapButton("Battle");
        waitFor(MetaGameState::Fighting);
    }

    /// Until the shot has landed and its icons have reached the track.
    void shoot(std::string_view button = "Shoot") {
        tapButton(button);
        ASSERT_TRUE(stepUntil([] { return battle().State() == MetaBattleState::Attack; }));
        ASSERT_TRUE(stepUntil([] { return battle().State() != MetaBattleState::Attack; }));
        stepSeconds(1.6f);
    }

    /// The save file as it stands on disk, in plain text.
    std::string storedSave() {
        finishSaving();
        const auto text = Files::read(dataFolder() / "savegame.sdata");
        return text ? EncryptedDatabase::DecryptString(Settings::getString("encryptKey"), *text) : "";
    }

    /// Whether one record that went to the publisher contains all of these.
    bool reported(std::initializer_list<std::string_view> parts) const {
        return std::ranges::any_of(outbox("publisher"), [&](const std::string& line) {
            return std::ranges::all_of(parts, [&](std::string_view part) { return line.find(part) != line.npos; });
        });
    }
};

} // namespace ys
