/*
 * Checks the reader of text layouts from both sides: a well-formed text becomes a tree of objects
 * with their properties, and a malformed one is refused with an EReadError. Errors of syntax come
 * from ReadLayout itself, while a value of the wrong type shows only when a typed accessor such as
 * Int or Bool is called on its property. Both kinds carry the line, counted from 1 with blank
 * lines included, so the tests compare whole messages.
 */
#include "layout_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutReader, ReadsObjectsPropertiesAndEveryKindOfValue) {
    const auto root = ReadLayout(
        "object Form1: TForm1\n"
        "  Left = -289\n"
        "  Caption = 'КЕЛ ''М'''\n"
        "  Color = clInfoBk\n"
        "  Font.Style = [fsBold, fsItalic]\n"
        "  Font.Name = ''\n"
        "  BorderIcons = []\n"
        "\n"
        "  object Image1: TImage\n"
        "    Picture = TJPEGImage 'background.jpg'\n"
        "  end\n"
        "  object Edit1: TEdit\n"
        "  end\n"
        "end\n");
    EXPECT_EQ(root.name, "Form1");
    EXPECT_EQ(root.className, "TForm1");
    // An ASSERT, because the checks below index into the list and must not run on a shorter one.
    // Properties keep the order of the text.
    ASSERT_EQ(root.properties.size(), 6u);
    EXPECT_EQ(root.properties[0].Int(), -289);
    // Windows-1251: К Е Л, space, quote, М, quote.
    EXPECT_EQ(root.properties[1].String(), "\xCA\xC5\xCB '\xCC'");
    EXPECT_EQ(root.properties[2].Ident(), "clInfoBk");
    // A dotted name stays one flat name; no Font object is made in between.
    EXPECT_EQ(root.properties[3].name, "Font.Style");
    EXPECT_EQ(root.properties[3].Set(), (std::vector<std::string>{"fsBold", "fsItalic"}));
    // An empty string and an empty set are values in their own right, unlike nothing at all after
    // the equals sign, which is an error.
    EXPECT_EQ(root.properties[4].String(), "");
    EXPECT_TRUE(root.properties[5].Set().empty());
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "Image1");
    EXPECT_EQ(root.children[0].line, 9);
    EXPECT_EQ(root.children[0].properties[0].Graphic(),
              (LayoutGraphic{"TJPEGImage", "background.jpg"}));
    EXPECT_EQ(root.children[0].properties[0].line, 10);
    EXPECT_EQ(root.children[1].className, "TEdit");
}

struct Malformed {
    const char* text;
    const char* message;  // the whole message: the line and what is wrong there
};

class LayoutReaderRejects : public testing::TestWithParam<Malformed> {};

TEST_P(LayoutReaderRejects, NamingTheLine) {
    try {
        ReadLayout(GetParam().text);
        // FAIL records the failure and returns; it is reached only when ReadLayout has thrown
        // nothing.
        FAIL() << "accepted";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutReaderRejects,
    testing::Values(
        Malformed{"", "line 0: the layout holds no object"},
        Malformed{"thing Form1: TForm1\nend\n", "line 1: expected 'object'"},
        Malformed{"object Form1 TForm1\nend\n", "line 1: expected ':' after the object's name"},
        Malformed{"object Form1: TForm1\n  Left 3\nend\n",
                  "line 2: expected '=' after the property name"},
        Malformed{"object Form1: TForm1\n\n  Left =\nend\n", "line 3: expected a value after '='"},
        Malformed{"object Form1: TForm1\n  Caption = 'open\nend\n", "line 2: unterminated string"},
        Malformed{"object Form1: TForm1\n  Left = 12px\nend\n", "line 2: malformed number"},
        Malformed{"object Form1: TForm1\n  Left = 99999999999\nend\n",
                  "line 2: number out of range"},
        Malformed{"object Form1: TForm1\n  Style = [a b]\nend\n", "line 2: expected ',' or ']'"},
        Malformed{"object Form1: TForm1\n  Left = 1 2\nend\n",
                  "line 2: unexpected text after the value"},
        Malformed{"object Form1: TForm1\n  object Edit1: TEdit\n  Left = 1\nend\n",
                  "line 4: 'end' missing for object Form1"},
        Malformed{"object Form1: TForm1\nend\nend\n", "line 3: text after the last 'end'"},
        Malformed{"object Form1: TForm1\n  = 3\nend\n",
                  "line 2: expected a property, 'object' or 'end'"}));

TEST(LayoutProperty, ValueOfAnotherTypeNamesLineAndProperty) {
    // Both values are well formed, a string and an identifier, so reading the layout succeeds and
    // only the accessors below can object.
    const auto root = ReadLayout("object Form1: TForm1\n  Left = 'x'\n  Visible = Maybe\nend\n");
    struct Case {
        std::function<void()> read;
        const char* message;
    } cases[] = {
        {[&] { root.properties[0].Int(); }, "line 2: Left: expected a number"},
        {[&] { root.properties[0].Set(); }, "line 2: Left: expected a set in brackets"},
        {[&] { root.properties[0].Graphic(); },
         "line 2: Left: expected a graphic class and a resource name"},
        {[&] { root.properties[1].Bool(); }, "line 3: Visible: expected True or False"},
        {[&] { root.properties[1].String(); }, "line 3: Visible: expected a quoted string"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            // Unlike FAIL, this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

}  // namespace
