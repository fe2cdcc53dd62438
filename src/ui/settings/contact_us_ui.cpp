/*
 * Gathers the player's state when the contact button is tapped, encrypts it and puts it into a
 * support mail. contact makes a fresh EmailContent, EmailBody wraps its cipher text in JSON, and
 * the publisher's support view receives the whole text.
 */
#include "ui/settings/contact_us_ui.h"

#include "app/version.h"
#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "framework/save/encrypted_database.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "services/publisher/marlune.h"
#include "services/studio/velno_analytics.h"

namespace ys {

REGISTER(ContactUsUI);

// The game state goes in by name, so the record does not depend on the enum's numbers.
EmailContent::EmailContent()
    : version(applicationVersion()), gamestate(enumName(GameManager::gameState())), level(InventoryManager::level()),
      year(InventoryManager::getCurrentYear()), glove(InventoryManager::gloveLevel()),
      goldCurrency(InventoryManager::money()), metaCurrency(float(InventoryManager::getMetaCurrency())),
      skipIt(InventoryManager::skipItCount()), upgradeFireRate(InventoryManager::fireRateUpgradeLevel()),
      upgradeStartYear(InventoryManager::yearUpgradeLevel()), upgradeRange(InventoryManager::rangeUpgradeLevel()),
      upgradeIncome(InventoryManager::incomeUpgradeLevel()), metaBaseLevel(InventoryManager::getMetaBaseLevel()),
      deviceId(VelnoAnalytics::getDeviceID()) {}

// These keys are the names in the JSON, so renaming one changes what the reader of a mail must
// look for.
void EmailContent::fields(Fields& f) {
    f("version", version)("gamestate", gamestate)("level", level)("year", year)("glove", glove);
    f("goldCurrency", goldCurrency)("metaCurrency", metaCurrency)("skipIt", skipIt);
    f("upgradeFireRate", upgradeFireRate)("upgradeStartYear", upgradeStartYear)("upgradeRange", upgradeRange);
    f("upgradeIncome", upgradeIncome)("metaBaseLevel", metaBaseLevel)("deviceId", deviceId);
}

std::string EmailContent::getJson() const {
    return toJson(*this);
}

std::string EmailContent::getEncrypted() const {
    return EncryptedDatabase::EncryptString(EncryptedDatabase::ENCRYPT_KEY(), toJson(*this, true));
}

void EmailBody::fields(Fields& f) {
    f("cipher", cipher);
}

std::string EmailBody::getEmailBody(const EmailContent& content) {
    // The mail carries JSON with the single key cipher, whose value is the encrypted record and
    // not the plain fields.
    cipher = content.getEncrypted();
    return toJson(*this);
}

void ContactUsUI::fields(Fields& f) {
    f("_contactButton", _contactButton);
}

void ContactUsUI::onEnable() {
    _contactButton->onClick.add(this, &ContactUsUI::contact);
}

void ContactUsUI::onDisable() {
    // Undoes the add in onEnable; otherwise a second enabling would make one tap open the mail
    // twice.
    if (_contactButton) _contactButton->onClick.removeAll(this);
}

void ContactUsUI::contact() {
    // The nine line breaks leave the player room above the 44 dashes, and the record follows below
    // them.
    const std::string roomToWrite(9, '\n'), separator(44, '-');
    Marlune::ShowSupportView("Yearshot Feedback", roomToWrite + separator + "\n\nPlease write the message above.\n" +
                                                      EmailBody().getEmailBody(EmailContent()) + "\n\n");
}

} // namespace ys
