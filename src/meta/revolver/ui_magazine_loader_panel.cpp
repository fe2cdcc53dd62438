/*
 * Plays one routine from start to finish: the cylinder takes its reloading pose and spins, then
 * the saved records are gone through slot by slot, and at the end the game is saved and the
 * MagazineLoader state is left. Flags are changed in the shared records themselves, so one save
 * after the loop is enough.
 */
#include "engine/content/fields.h"
#include "framework/save/encrypted_database.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/flow/ui_panel.h"
#include "meta/revolver/meta_magazine_controller.h"
#include "progress/settlement/meta_so.h"

namespace ys {

/// The short show in which the bullets collected on the runs go into the revolver.
class UIMagazineLoaderPanel : public UIPanel {
public:
    void fields(Fields& f) override {
        UIPanel::fields(f);
        f("_metaSo", _metaSo);
    }

    std::optional<MetaGameState> shownIn() const override { return MetaGameState::MagazineLoader; }

private:
    void OnShow() override { startOnce(loadAll()); }

    Routine loadAll() {
        co_await _canvasTweener;
        const auto magazine = MetaMagazineController::instance();
        co_await magazine->SetState(MetaMagazineControllerState::Reloading, 0.5f);
        co_await magazine->PlayFullyRotateMagazine(0.5f);
        const auto records = _metaSo->magazineSaveDatas;
        for (const auto& record : records) {
            // Already in its slot and replacing nothing: the cylinder just turns past it.
            if (record->isLoaded && record->oldType == MetaMagazineBulletType::None) {
                co_await magazine->PlayRotateMagazine(0.2f);
                continue;
            }
            // Not awaited, so the turn runs during the 0.2 s in which the new bullet appears.
            if (record != records.front()) magazine->PlayRotateMagazine(0.2f);
            if (record->oldType != MetaMagazineBulletType::None) ejectReplaced(*record);
            const auto bullet = magazine->AddBullet(record);
            co_await magazine->PlayCreateAnimation(*bullet, 0.2f);
            co_await magazine->PlayLoadAnimation(*bullet, record->id, 0.4f);
            record->isLoaded = true;
        }
        EncryptedDatabase::SaveGame();
        co_await magazine->SetState(MetaMagazineControllerState::None, 0.75f);
        MetaGameManager::instance()->setState(MetaGameState::None);
    }

    static void ejectReplaced(MagazineSaveData& record) {
        record.oldType = MetaMagazineBulletType::None;
        const auto magazine = MetaMagazineController::instance();
        // Looked up before loadAll adds the new bullet for the same slot. The old one waits 0.2 s
        // for the turn and is gone at 0.4 s; the new one settles at 0.6 s.
        if (const auto old = magazine->GetBullet(record.id))
            magazine->PlayUnloadAnimation(*old, 0.2f, 0.2f).onComplete([magazine, old] {
                magazine->RemoveBullet(*old);
            });
    }

    Handle<MetaSO> _metaSo;
};

REGISTER(UIMagazineLoaderPanel);

} // namespace ys
