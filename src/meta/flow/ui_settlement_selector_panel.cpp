/*
 * Steps through the settlements by a preview id of the panel's own. Both arrows end in browse,
 * which moves the id, has WorldManager select that settlement, gives sound and haptic feedback and
 * redraws the panel. Refresh derives the title, the progress and the visible arrows from the id
 * alone, so it has to run after each change of it.
 */
#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/text/text.h"
#include "framework/audio/audio_player.h"
#include "framework/haptics/haptic_manager.h"
#include "meta/flow/meta_game_manager.h"
#include "meta/flow/ui_panel.h"
#include "meta/world/settlement.h"
#include "meta/world/world_manager.h"
#include "ui/widgets/ui_progress_bar.h"

namespace ys {

/// Browses the chain of settlements. It moves only the camera; the current settlement stays what it is.
class UISettlementSelectorPanel : public UIPanel {
public:
    void fields(Fields& f) override {
        UIPanel::fields(f);
        f("_settlementTitleObject", _settlementTitleObject)("_settlementProgressBar", _settlementProgressBar);
        f("_previousButton", _previousButton)("_nextButton", _nextButton)("_backButton", _backButton);
    }

    std::optional<MetaGameState> shownIn() const override { return MetaGameState::SettlementSelection; }

private:
    void onAwake() override {
        _previousButton->onClick.add(this, &UISettlementSelectorPanel::OnPreviousButtonClicked);
        _nextButton->onClick.add(this, &UISettlementSelectorPanel::OnNextButtonClicked);
        _backButton->onClick.add(this, &UISettlementSelectorPanel::OnBackButtonClicked);
    }

    void OnShow() override {
        // Each showing starts again from the current settlement, wherever the last browsing ended.
        _previewSettlementId = WorldManager::instance()->CurrentSettlementId();
        Refresh();
    }

    void Refresh() {
        const auto world = WorldManager::instance();
        // Ids run from 0 to the count less one. Of five settlements, id 0 hides the previous arrow
        // and id 4 the next one; a single settlement hides both.
        _previousButton->object().setActive(_previewSettlementId > 0);
        _nextButton->object().setActive(_previewSettlementId < world->SettlementCount() - 1);
        _settlementTitleObject->setText(world->numberedTitle(_previewSettlementId));
        _settlementProgressBar->setProgress(world->GetSettlementById(_previewSettlementId)->Progress());
    }

    void OnPreviousButtonClicked() { browse(-1); }
    void OnNextButtonClicked() { browse(1); }
    void OnBackButtonClicked() { MetaGameManager::instance()->setState(MetaGameState::None); }

    void browse(int step) {
        const auto world = WorldManager::instance();
        // The clamp keeps the id valid even if a click arrives at an end of the chain: of five
        // settlements, 4 + 1 stays 4. The selection and the feedback are then simply repeated.
        // There must be at least one settlement for the range to make sense.
        _previewSettlementId = clamp(_previewSettlementId + step, 0, world->SettlementCount() - 1);
        world->SelectSettlement(_previewSettlementId);
        AudioPlayer::PlaySFX(AudioFX::SettlementSlide);
        HapticManager::Feedback(HapticFeedbackType::FeedbackSelection);
        Refresh();
    }

    Handle<Text> _settlementTitleObject;
    Handle<UIProgressBar> _settlementProgressBar;
    Handle<Button> _previousButton;
    Handle<Button> _nextButton;
    Handle<Button> _backButton;
    int _previewSettlementId = 0;
};

REGISTER(UISettlementSelectorPanel);

} // namespace ys
