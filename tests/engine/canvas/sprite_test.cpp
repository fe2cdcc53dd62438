/*
 * Checks looking sprites up by name, the pixels behind them, and the errors for names that lead
 * nowhere. Names may carry a prefix, which picks a provider or derives a silhouette or a grey copy
 * from another sprite.
 */
#include "engine/canvas/sprite.h"

#include "engine/canvas/sprite_atlas.h"
#include "engine/content/json.h"

#include <gtest/gtest.h>

namespace ys {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Sprite, KnowsItsSizeAndBordersAndMatchesTheBuiltPicture) {
    const Sprite button = Sprite::named("kit/button_green");
    EXPECT_EQ(button.size(), glm::vec2(96, 104));
    EXPECT_EQ(button.borders().left, 46);
    EXPECT_EQ(button.borders().top, 50);
    EXPECT_EQ(button, Sprite::find("kit/button_green"));

    const Sprite money = Sprite::named("icons/money");
    EXPECT_FALSE(money.borders().any());
    const SpritePixels picture = money.pixels();
    ASSERT_EQ(glm::vec2(picture.width, picture.height), money.size());
    // Four bytes to a pixel: this is halfway down and an eighth in from the left, and paper[0] and
    // paper[1] are its red and green.
    const std::uint8_t* paper = &picture.rgba[std::size_t(picture.height / 2 * picture.width + picture.width / 8) * 4];
    EXPECT_GT(paper[1], paper[0] + 40) << "green comes from the shared style";
}

TEST(Sprite, AnUnknownNameIsAnErrorThatNamesTheFile) {
    // A missing picture, a folder, a silhouette of a missing picture and an unknown prefix all
    // have to fail while reading.
    for (const char* name : {"icons/nothing", "icons", "mask:icons/nothing", "nobody:icons/money"}) {
        Sprite sprite;
        try {
            sprite.read(Document::parse('"' + std::string(name) + '"', "card.json").root());
            ADD_FAILURE() << name;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("card.json")) << error.what();
        }
    }
    EXPECT_FALSE(Sprite::named(""));
}

TEST(Sprite, ProvidedPicturesHaveSilhouettesAndGreyCopies) {
    // A provider is a pair of functions, one for the size and one for the pixels. No size means
    // there is no such picture, as for "dot:blue".
    Sprite::provide("dot:",
                    {[](std::string_view name) { return name == "red" ? glm::vec2(1) : std::optional<glm::vec2>(); },
                     [](std::string_view) {
                         return SpritePixels{1, 1, {255, 0, 0, 128}};
                     }});
    EXPECT_FALSE(Sprite::find("dot:blue"));
    EXPECT_EQ(Sprite::named("mask:dot:red").pixels().rgba, (Bytes{255, 255, 255, 128}));
    // Red weighs about 0.3 in the grey value, 76 of 255. Alpha is left as it was.
    EXPECT_EQ(Sprite::named("grey:dot:red").pixels().rgba, (Bytes{76, 76, 76, 128}));
}

TEST(Sprite, ShrinkingDoesNotDarkenEdges) {
    SpritePixels corner{2, 2, Bytes(16)};
    std::fill_n(corner.rgba.begin(), 4, 255);
    // Colours are weighted by alpha, so the three clear pixels don't pull the white towards black.
    // Just the alpha is averaged: 255 / 4 rounds to 64.
    EXPECT_EQ(halved(corner).rgba, (Bytes{255, 255, 255, 64}));
}

} // namespace
} // namespace ys
