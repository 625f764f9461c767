// The art manifest's lines and the parameters filled into a drawing: what is taken, and the
// message for each kind of fault.
#include "art/ArtSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ArtManifest, LinesAreSplitAtAnyRunOfBlanksAndCarryTheirParameters)
{
    std::vector<ArtEntry> entries;
    QString strError;
    ASSERT_TRUE(ParseArtManifest("# a comment\n\n  7 Duck2  32\t 24   duck.svg  colour=#fc0 dither=1 \r\n"
                                 "8 Ball 16 16 ball.svg\n",
                                 entries, strError))
        << strError.toStdString();
    ASSERT_EQ(entries.size(), 2u);
    const ArtEntry& duck = entries[0];
    EXPECT_EQ(duck.nLine, 3);
    EXPECT_EQ(duck.nId, 7u);
    EXPECT_EQ(duck.strName, "Duck2");
    EXPECT_EQ(duck.nWidth, 32);
    EXPECT_EQ(duck.nHeight, 24);
    EXPECT_EQ(duck.strSvg, "duck.svg");
    EXPECT_EQ(duck.params, (std::map<QString, QString>{{"colour", "#fc0"}, {"dither", "1"}}));
    EXPECT_TRUE(duck.Dither());
    EXPECT_FALSE(entries[1].Dither());
}

TEST(ArtManifest, EachFaultNamesItsLine)
{
    // Each text holds one kind of fault. For a duplicate the second line is blamed, not the first,
    // and an empty manifest has no line to name. The non-ASCII literal is split after \xbc because
    // a hex escape would otherwise swallow the c of "ck".
    const struct {
        const char* pszCase;
        const char* pszText;
        const char* pszError;
    } cases[] = {
        {"too few fields", "1 Duck 32 32\n", "line 1: expected: id name width height file [key=value ...]"},
        {"a size of nought", "1 Duck 0 32 duck.svg\n", "line 1: bad id or size"},
        {"a size too big", "1 Duck 32 4097 duck.svg\n", "line 1: bad id or size"},
        {"an id that is no number", "x Duck 32 32 duck.svg\n", "line 1: bad id or size"},
        {"an id twice", "1 Duck 32 32 a.svg\n1 Ball 8 8 b.svg\n", "line 2: id 1 is listed twice"},
        {"a lower-case name", "1 duck 32 32 duck.svg\n", "line 1: the name 'duck' is not a capitalised word"},
        {"a name with a mark", "1 Duck-2 32 32 duck.svg\n", "line 1: the name 'Duck-2' is not a capitalised word"},
        {"a name with a letter past ASCII", "1 D\xc3\xbc""ck 32 32 duck.svg\n",
         "line 1: the name 'D\xc3\xbc""ck' is not a capitalised word"},
        {"a name twice", "1 Duck 32 32 a.svg\n2 Duck 8 8 b.svg\n", "line 2: the name Duck is listed twice"},
        {"a parameter without a key", "1 Duck 32 32 duck.svg =red\n", "line 1: parameter '=red' is not key=value"},
        {"nothing listed", "# only a comment\n", "the manifest lists no bitmaps"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so that entries or a message from an earlier text cannot affect
        // this one.
        std::vector<ArtEntry> entries;
        QString strError;
        EXPECT_FALSE(ParseArtManifest(c.pszText, entries, strError)) << c.pszCase;
        EXPECT_EQ(strError.toStdString(), c.pszError) << c.pszCase;
    }
}

TEST(ArtManifest, ParametersAreFilledInAndOneLeftOverIsAnError)
{
    ArtEntry entry;
    entry.strSvg = "duck.svg";
    entry.params = {{"colour", "#fc0"}, {"w", "3"}};
    // A name starts with a letter or underscore and goes on with letters, digits or underscores,
    // so {1x} and {a-b} pass through unchanged. With w=3, {w}{w} becomes 33. In {{x}} the outer
    // brace starts no name, so the inner {x} is the one reported.
    const struct {
        const char* pszCase;
        const char* pszSvg;
        const char* pszResult;  // null: an error
        const char* pszError;
    } cases[] = {
        {"every one filled", "<g fill=\"{colour}\" stroke-width=\"{w}{w}\"/>", "<g fill=\"#fc0\" stroke-width=\"33\"/>", ""},
        {"braces that hold no name", "{ } {} {1x} {a-b} {", "{ } {} {1x} {a-b} {", ""},
        {"a name left over", "<g fill=\"{colour}\" opacity=\"{alpha_2}\"/>", nullptr, "duck.svg needs the parameter {alpha_2}"},
        {"the first of two left over", "{{x}} {_y}", nullptr, "duck.svg needs the parameter {x}"},
    };
    for (const auto& c : cases) {
        QByteArray result;
        QString strError;
        // The call must succeed exactly where the table gives a result.
        EXPECT_EQ(SubstituteArtParameters(c.pszSvg, entry, result, strError), c.pszResult != nullptr) << c.pszCase;
        // Comparing a std::string with a null pointer is undefined, so failing cases skip this and
        // leave result unchecked.
        if (c.pszResult != nullptr) {
            EXPECT_EQ(result.toStdString(), c.pszResult) << c.pszCase;
        }
        // Checked on success too, where the message must still be empty.
        EXPECT_EQ(strError.toStdString(), c.pszError) << c.pszCase;
    }
}

}  // namespace
