#pragma once

namespace ys {

/// The numbers are saved and the names are sent to analytics, so neither may change.
enum class PopupType {
    None,
    LevelComplete,
    RangeAndIncomeOffer,
    ContinueRewarded,
    DualWeapon,
    BiggerClip,
    PlusXYear,
    UnlockItem,
    PetPurchase,
    PetStats,
    WeaponOffer,
    Shop,
    ShopOffer,
    TripleWeapon,
    BulletDoor,
    ActiveLeaderboard,
    RateUs,
    PetPurchaseOnEraUnlock,
    LeagueStats,
    Settings,
    MetaFullMagazine,
    MetaUnlocked,
    BattlePass,
    Calendar,
    Rewards,
    NewOfferSystem,
    CalendarSuccess,
    CalendarFailed,
    PassOffer,
    NewGloveOffer,
};

} // namespace ys
