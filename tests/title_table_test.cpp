/*
 * Checks the wording rules of the title table and its lookup by title, without opening a window.
 * The rules are regular expressions, applied to the blocks of both pages and to the notes of each
 * entry.
 */
#include "main/title_table.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Both outcomes carry a message, since the rules use this with EXPECT_TRUE and with EXPECT_FALSE.
testing::AssertionResult matches(std::string_view text, const char* pattern) {
    if (QString::fromStdString(std::string(text)).contains(QRegularExpression(pattern)))
        return testing::AssertionSuccess() << pattern << " is in: " << text;
    return testing::AssertionFailure() << pattern << " is not in: " << text;
}

void expectHouseStyle(std::string_view text) {
    EXPECT_FALSE(matches(text, "[^ -~ç‘]"));
    EXPECT_FALSE(matches(text, "\"| --|-- "));
    // Group 1 is a stretch without '' and the rest adds such marks in pairs: "a ''b'' c" passes,
    // "a ''b" does not.
    EXPECT_TRUE(matches(text, "^((?:(?!'').)*+)(''(?1)''(?1))*$")) << "a quotation is left open";
    // The marks of a blank lost or doubled where two source lines meet.
    EXPECT_FALSE(matches(text, "[a-z][,;:.][A-Za-z]|[a-z][A-Z]|\\S {3,}"));
}

TEST(TitleTable, EveryTextKeepsTheConventions) {
    ASSERT_EQ(titleTable().size(), 29U);
    // Verse is exempt from the block rules, but the notes of the same entry are still checked.
    const std::string_view epitaph = findByTitle("Timon of Athens")->page2[2];
    for (const TitleEntry& entry : titleTable()) {
        SCOPED_TRACE(entry.title);
        for (const Blocks& page : {entry.page1, entry.page2})
            for (std::string_view block : page) {
                if (block == epitaph)
                    continue;
                expectHouseStyle(block);
                EXPECT_TRUE(matches(block, "^ {8}( '')?[A-Z][A-Z' ]*[A-Z]\\b.*[.!?:]('')? {0,2}$"));
            }
        expectHouseStyle(entry.notes);
        if (entry.group != MenuGroup::Files) {
            EXPECT_TRUE(
                matches(entry.notes, "^Settings?: .+ Date written.+ (Main s|Probable main s|S)ources?: .+"));
        }
    }
}

TEST(TitleTable, FindsExactTitlesOnly) {
    // Comparing addresses shows that the table's own entry is returned, not another with equal
    // text.
    for (const TitleEntry& entry : titleTable())
        EXPECT_EQ(findByTitle(entry.title), &entry) << entry.title;
    for (const char* near : {"", "macbeth", "Macbeth ", "Henry IV", "Othello", "Biography",
                             "Pericles, Prince of Tyre (Tragicomedy)"})
        EXPECT_EQ(findByTitle(near), nullptr) << near;
}

} // namespace
