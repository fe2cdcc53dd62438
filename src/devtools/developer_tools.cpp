#include "devtools/admin_panel.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"

namespace ys {

/// Brings the developer panels into the scene when the remote switch is on, so that a player's game never builds them.
class DeveloperTools : public Component {
public:
    void fields(Fields& f) override { f("_panels", _panels); }

private:
    void onStart() override {
        AdminPanel::switches().isActive = AdminPanel::isAllowed();
        if (AdminPanel::switches().isActive) instantiate(_panels, &object());
    }

    Template<> _panels;
};

REGISTER(DeveloperTools);

} // namespace ys
