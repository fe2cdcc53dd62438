/*
 * Exercises the pools with one component that implements all their interfaces and writes down each
 * call it gets. The text shows whether an object was made, taken again or handed back. The tagged
 * pools come first, then the factories that make objects from templates, then the pool keyed by
 * category and entity type.
 */
#include "engine/content/registry.h"
#include "engine/core/time.h"
#include "framework/pools/base_factory.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/object_pooler.h"
#include "framework/pools/template_factory.h"
#include "support/engine_fixture.h"

namespace ys {

enum class Size { Small, Large };

namespace {

/// Serves every kind of pool, and notes what it is told.
struct Pebble : Component, IPooledObject, IPoolable, IPooledEntity {
    void OnSpawn() override { told += "spawn "; }
    void OnDestroyFromPool() override { told += "back "; }
    void initialize(Handle<IFactory> owner) override {
        factory = owner;
        told += "new ";
    }
    void prepare() override { told += "again "; }
    void prepareForReuse() override { prepare(); }
    // Goes through the factory received in initialize, so only an object made by a factory may
    // call this.
    void release() override { factory->releaseItem(*this); }
    int categoryType() const override { return 1; }
    int entityType() const override { return 2; }

    Handle<IFactory> factory;
    std::string told;
};
REGISTER(Pebble);

constexpr auto pebbleJson = R"({"name": "Pebble", "Pebble": {}})";

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        // Three pools: one with a fixed two objects, one that starts with a single object and may
        // grow, and one whose template lacks the component the tests ask for.
        spawn(R"({"ObjectPooler": {"pools": [{"tag": "fixed", "template": {"Pebble": {}}, "size": 2},
                  {"tag": "growing", "template": {"Pebble": {}}, "size": 1, "autoCreate": true},
                  {"tag": "empty", "template": {}}]}})");
        step();
    }
    static Handle<Pebble> take(std::string_view tag) { return ObjectPooler::Spawn<Pebble>(tag, {1, 2, 3}); }
};

TEST_F(PoolTest, AFixedPoolGoesRoundEvenOverObjectsInUse) {
    const auto first = take("fixed"), second = take("fixed");
    ObjectPooler::Destroy(&second->object());
    // The turn has come round to the first object, although it is in use and the second is free.
    // It is told that it goes back before it is spawned again.
    EXPECT_EQ(take("fixed"), first);
    EXPECT_EQ(first->told, "spawn back spawn ");
    EXPECT_EQ(first->object().position(), Vec3(1, 2, 3));
    EXPECT_FALSE(take("empty"));
    EXPECT_FALSE(take("unknown"));

    second->object().destroyImmediately();
    // The second object's turn yields nothing, as it was destroyed. The turn still moves on, so
    // the next call gives the first.
    EXPECT_FALSE(take("fixed"));
    EXPECT_EQ(take("fixed"), first);
}

TEST_F(PoolTest, APoolRemembersWhatItsObjectsLackedAtFirst) {
    PoolManagement pool(templateFromJson(R"({"name": "Plain"})"), 1, false);
    pool.Parent = SceneObject::create("Parent");
    pool.Initialize();
    const auto plain = pool.SpawnFromPool({});
    EXPECT_FALSE(pool.GetCachedComponent<Pebble>(*plain));
    plain->addComponent<Pebble>();
    // The pool noted at the first look that the component was missing and does not look again, so
    // adding it later changes nothing.
    EXPECT_FALSE(pool.SpawnFromPool<Pebble>({}));
    EXPECT_EQ(pool.size(), 1);
}

TEST_F(PoolTest, AGrowingPoolReusesWhatWasHandedBackInGameTime) {
    const auto first = take("growing"), second = take("growing");
    EXPECT_NE(first, second);
    // The delay counts in game time. A real second with the scale at 0 leaves the object active,
    // and it goes back after 0.6 s at normal speed.
    ObjectPooler::Destroy(&second->object(), 0.5f);
    Time::setScale(0);
    stepSeconds(1);
    EXPECT_TRUE(second->object().activeSelf());
    Time::setScale(1);
    stepSeconds(0.6f);
    EXPECT_EQ(take("growing"), second);
    EXPECT_EQ(ObjectPooler::instance()->object().childCount(), 4);
}

TEST_F(PoolTest, AFactoryReusesInTheOrderOfRelease) {
    struct Quarry : BaseFactory<Size> {
        Template<> bringTemplate(Size) override { return templateFromJson(pebbleJson); }
    };
    const auto quarry = SceneObject::create("Quarry")->addComponent<Quarry>();
    step();
    const auto first = quarry->bringObject(Size::Small).as<Pebble>(),
               second = quarry->bringObject(Size::Small).as<Pebble>();
    EXPECT_EQ(second->object().path(), "Quarry/_Container/Pebble(Clone)_1");
    second->release();
    first->release();
    // An object already waiting may not be released again, or it could be handed out twice.
    EXPECT_THROW(first->release(), std::logic_error);

    // Sizes wait separately, so a large one is new although two small ones are free. Among the
    // small ones the first released comes first, which is the second made.
    EXPECT_EQ(quarry->bringObject(Size::Large).as<Pebble>()->told, "new ");
    EXPECT_EQ(quarry->bringObject(Size::Small).as<Pebble>(), second);
    EXPECT_EQ(second->told, "new again ");
    // A reused object leaves the container it was first made in.
    EXPECT_TRUE(second->object().activeSelf() && !second->object().parent());
}

struct Catalogue : TemplateFactory<Pebble, Size, Catalogue> {
    Handle<Pebble> getEntity(Size size) override {
        return instantiate(getFromDictionary(size))->getComponent<Pebble>();
    }
    void releaseEntity(Pebble& pebble) override { pebble.object().destroy(); }
    int getCategory() const override { return 0; }
};
REGISTER(Catalogue);

TEST_F(PoolTest, ATemplateFactoryTakesTheLastRowOfAKind) {
    spawn(
        R"({"Catalogue": {"templates": [{"type": "Small", "template": {}}, {"type": "Small", "template": {"Pebble": {}}}]}})");
    // The first row's template has no such component, so a valid result proves that the later row
    // replaced it. No row exists for the large size.
    EXPECT_TRUE(Catalogue::instance()->getEntity(Size::Small));
    EXPECT_THROW(Catalogue::instance()->getEntity(Size::Large), std::out_of_range);
}

TEST_F(PoolTest, TheKeyedPoolGivesFreeObjectsBeforeNewOnes) {
    const auto pool = SceneObject::create("Pool")->addComponent<ObjectPool>();
    const auto make = [] { return spawn(pebbleJson); };
    const auto used = pool->acquire(1, 2, make), stranger = make();
    // This object did not come out of the pool, so the release leaves it alone and active.
    pool->release(*stranger);
    EXPECT_TRUE(stranger->activeSelf());
    pool->release(*used);

    const auto three = pool->acquire(1, 2, 3, make);
    ASSERT_EQ(three.size(), 3u);
    // The free object comes first and the maker supplies the other two.
    EXPECT_EQ(three[0], used);
    pool->release(three);
    used->destroyImmediately();
    // Without a maker only free objects count. The destroyed one is skipped with a message, and
    // the next was made without a factory, so it has been told of its reuse and nothing else.
    EXPECT_EQ(pool->acquire(1, 2)->getComponent<Pebble>()->told, "again ");
    EXPECT_TRUE(log.contains("entity is null"));
}

} // namespace
} // namespace ys
