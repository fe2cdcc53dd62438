#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ys {

class Button;

/// The player's state as support sees it, read when the record is made.
struct EmailContent {
    EmailContent();
    void fields(Fields& f);
    std::string getJson() const;
    /// With the save file's cipher and key.
    std::string getEncrypted() const;

    std::string version;
    std::string gamestate;
    int level = 0;
    int year = 0;
    int glove = 0;
    float goldCurrency = 0;
    float metaCurrency = 0;
    int skipIt = 0;
    int upgradeFireRate = 0, upgradeStartYear = 0, upgradeRange = 0, upgradeIncome = 0;
    int metaBaseLevel = 0;
    std::string deviceId;
};

/// The last line of a support mail.
struct EmailBody {
    void fields(Fields& f);
    std::string getEmailBody(const EmailContent& content);

    std::string cipher;
};

/// The button that opens a mail to support, with the player's state attached.
class ContactUsUI : public Component {
public:
    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override;
    void contact();

    Handle<Button> _contactButton;
};

} // namespace ys
