/*
 * Checks the way from marked-up text to characters with styles, the glyph fields made before they
 * are needed, and how a text finds its size and lines within a rectangle. The fitting test keeps
 * one text and changes its words, wrapping and width in turn, so its order matters.
 */
#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "support/engine_fixture.h"

namespace ys {

using TextTest = EngineTest;

TEST_F(TextTest, TagsAreNeverPrintedButOtherBracketsAre) {
    // Unknown or unfinished tags are kept as text, closing tags without an opening one vanish, and
    // a line break tag becomes a newline.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<size=125%><sprite="money" index=0></size>25)", "25"},
        {R"(1/2<br><size=35%><color=#7A0214><material="A/B C - D">Open</material></color></size>)", "1/2\nOpen"},
        {"1 < 2 > 0 <name> <size", "1 < 2 > 0 <name> <size"},
        {"</color></size>∞", "∞"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(stripMarkup(text), plain);
}

TEST_F(TextTest, TagsNestAndBrokenBytesAreSurvived) {
    const auto text =
        parseMarkup("<color=#ff0000>a<size=50%><color=white>b</color>∞</size></color>\xE2<sprite=money>", 40);
    // a, b, ∞, the broken byte and the sprite. That byte promises two more, but the tag after it
    // must still be read.
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[1].style.color, Vec4(1));
    EXPECT_EQ(text[2].code, U'∞');
    // Closing white brings back the red around it, while the half size still holds.
    EXPECT_EQ(text[2].style.color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(text[2].style.scale, 0.5f);
    EXPECT_FALSE(text[3].style.color);
    EXPECT_EQ(text[4].sprite, Sprite::named("icons/money"));
}

TEST_F(TextTest, FieldsOfPrintableAndMeasuredCharactersAreMadeAhead) {
    static char32_t unseen = U'ŧ'; // by other tests, and by this one when it runs again
    // Held by reference while other fields are made, so the change can be seen on this same glyph.
    // Measuring alone makes no field.
    const Glyph& measured = Font::glyph(unseen++);
    ASSERT_FALSE(measured.blank);
    EXPECT_FALSE(measured.field);
    // Bounds the loop below in case fields never run out.
    int made = 0;
    while (Font::makeFieldAhead()) ASSERT_LT(++made, 10000);
    EXPECT_TRUE(measured.field);
    for (const char32_t character : {U'!', U'Q', U'7', U'~'}) EXPECT_TRUE(Font::glyph(character).field);
    EXPECT_FALSE(Font::makeFieldAhead());
}

TEST_F(TextTest, ItShrinksOrWrapsToStayInItsRectangle) {
    const auto text = spawn(R"({"RectTransform": {"size": [300, 200]}, "Text": {"size": 60}})")->getComponent<Text>();
    text->setText("Go");
    EXPECT_EQ(text->fittedSize(), 60);

    text->setText("Carry it through the decades");
    EXPECT_NEAR(text->textRect().width, 300, 0.01);
    const float oneLine = text->fittedSize();
    text->setWrap(true);
    // Two or more lines need less shrinking than one.
    EXPECT_GT(text->fittedSize(), oneLine);
    EXPECT_LE(text->textRect().width, 300);

    // Exactly the preferred width must not wrap through rounding.
    text->rectTransform().setSize(0, text->preferredWidth());
    EXPECT_EQ(text->lineCount(), 1);
    EXPECT_NEAR(text->fittedSize(), 60, 0.01);

    text->setText("Unbreakable");
    text->rectTransform().setSize(0, 150);
    // A single word has no place to break, so it shrinks instead.
    EXPECT_EQ(text->lineCount(), 1);
}

} // namespace ys
