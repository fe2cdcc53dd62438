/*
 * Checks the shop in both its forms, the popup and the page behind the navigation tab: which tabs
 * are built from the remote data, which goods are left out, and when the content is rebuilt. The
 * tests set remote data or inventory first, open one of the two forms, and then look for captions,
 * prices and boxes. Some of them hold on to a box to see whether a rebuild has destroyed it.
 */
#include "popups/base/popup_manager.h"
#include "popups/shop/shop_popup.h"
#include "progress/inventory/inventory_items.h"
#include "progress/inventory/inventory_manager.h"
#include "support/run_fixture.h"
#include "ui/shop/nav_shop_content.h"
#include "ui/shop/shop_tabs.h"

namespace ys {
namespace {

class ShopViewTest : public RunTest {
protected:
    void openPopup() {
        PopupManager::instance()->requestPopup(PopupType::Shop);
        step(20);
    }

    Handle<NavShopContent> openPage() {
        const auto page = findObject<NavShopContent>(Search::All);
        tapButton("Bar/Shop");
        step(20);
        return page;
    }
};

TEST_F(ShopViewTest, TabsFollowTheOrderAndSkipWhatIsOffOrEmpty) {
    // Writes one category with a single product. Double braces are literal ones for the formatter,
    // and each category ends in a comma, so the list is closed with an empty object, which must
    // not make a tab either.
    const auto category = [](const char* name, int order, const char* product, bool enabled = true) {
        return fmt::format(R"({{"enabled": {}, "name": "{}", "order": {},
                                "grids": [{{"items": [{{"enabled": true, "id": "{}"}}]}}]}},)",
                           enabled, name, order, product);
    };
    // D is listed first but has order 9 and ends up last, while B and C share order 4 and keep the
    // order they are listed in. Off, Several and Hollow leave no tab.
    remote("shop_segment_data_json", R"({"enabled": true, "categories": [)" + category("D", 9, "no_ads") +
                                         category("A", 1, "money_small") + category("Off", 2, "no_ads", false) +
                                         category("Several", 3, "starter_bundle") + category("Hollow", 3, "glove") +
                                         category("B", 4, "weapon_1870") + category("C", 4, "ultimate_nuke") + "{}]}");
    loadTrack();
    openPopup();

    const auto tabs = findObject<ShopPopup>()->getComponentsInChildren<UITabShop>();
    std::string captions;
    for (const auto& tab : tabs) captions += tab->Text();
    ASSERT_EQ(captions, "ABCD");
    EXPECT_NE(tabs[1]->Background(), tabs[0]->Background());
    EXPECT_EQ(tabs[3]->Background(), tabs[0]->Background()); // three themes
    EXPECT_TRUE(shows("2,500"));

    tapButton("B");
    EXPECT_FALSE(shows("2,500"));
    tapButton("Window/CloseButton");
    openPopup();
    // A reopened popup starts on its first tab again, not on the one last chosen, and its tabs are
    // not added a second time.
    EXPECT_TRUE(shows("2,500"));
    EXPECT_EQ(findObject<ShopPopup>()->getComponentsInChildren<UITabShop>().size(), 4u);
}

TEST_F(ShopViewTest, HidesWhatThePlayerAlreadyHas) {
    loadTrack();
    // Bought before the page is opened, so the bundles are chosen with the purchase already known.
    InventoryManager::onBoughtDualWeapon();
    const auto page = openPage();
    EXPECT_EQ(page->getComponentsInChildren<UIShopBundleBox>().size(), 3u);

    tapButton("Arsenal");
    EXPECT_TRUE(shows("Year 1870"));
    tapButton("Supplies");
    // The years are added while another tab is open. On return the offer must have moved on with
    // them: 1870 + 70 = 1940.
    InventoryManager::addMoreYears(70);
    page->getComponentInChildren<UITabView>()->SelectTab(2);
    EXPECT_FALSE(shows("Year 1870"));
    EXPECT_TRUE(shows("Year 1940"));
}

TEST_F(ShopViewTest, OfferRebuildsThePageOnTheSameTab) {
    loadTrack();
    const auto page = openPage();
    tapButton("Supplies");
    // The handle serves as a witness: it turns false once its box is destroyed. One offer must
    // leave the box alone, the other must replace it.
    const auto box = page->getComponentInChildren<UIShopGridBox>();
    page->dispatchEvent(Events::POPUP_DISPLAYED, {PopupType::PassOffer});
    step(3);
    EXPECT_TRUE(box);
    page->dispatchEvent(Events::POPUP_DISPLAYED, {PopupType::NewOfferSystem});
    step(3);
    EXPECT_FALSE(box);
    // This text belongs to the chosen tab, so the rebuilt page has not gone back to the first.
    EXPECT_TRUE(shows("Money buys"));
}

TEST_F(ShopViewTest, SkipsRowsThatMakeNoSense) {
    loadTrack();
    const auto box = openPage()->getComponentInChildren<UIShopBundleBox>();
    // In turn: an amount that isn't a number, a year with a fraction, an ultimate that doesn't
    // exist and an unknown kind of item. Each is refused, and the box keeps its three items.
    for (const ShopItemJsonData& row : {ShopItemJsonData{"money", "", "lots"},
                                        {"weapon", "", "19.5"},
                                        {"ultimate", "", "unknown"},
                                        {"unknown", "", "1"}})
        EXPECT_FALSE(box->AddItemToList(row)) << row.scriptItemId;
    EXPECT_EQ(box->ItemCount(), 3);
}

} // namespace
} // namespace ys
