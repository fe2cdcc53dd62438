/*
 * Fills the page with the unlock level from the remote settings and passes its back button's click
 * on to a tab.
 */
#include "ui/navigation/nav_meta_unlock_content.h"

#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "framework/remote/remote_service.h"
#include "progress/eras/casual_manager.h"
#include "ui/navigation/base_navigation_menu_item.h"

namespace ys {

REGISTER(NavMetaUnlockContent);

void NavMetaUnlockContent::fields(Fields& f) {
    f("_unlockedAtText", _unlockedAtText)("_goBackButton", _goBackButton)("_simulateClick", _simulateClick);
}

void NavMetaUnlockContent::onStart() {
    _goBackButton->onClick.add(this, [this] { _simulateClick->OnButtonClicked(); });
}

void NavMetaUnlockContent::OnContentShow() {
    // Decided anew at each showing. The level is read here too, so a changed remote value appears
    // the next time the page opens.
    object().setActive(CasualManager::IsMetaLocked());
    _unlockedAtText->setText(
        formatText("Reach level {0} to unlock.", RemoteService::getInt(RemoteKeys::meta_level_first_integer, 4)));
}

} // namespace ys
