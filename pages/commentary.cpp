/*
 * Shows a grid of topic labels above a text box and puts the matching commentary into the box when
 * a label is clicked. The categories table drives it all: the constructor walks the table once,
 * cell() turns each entry's column and row into a position, and the click handler keeps a
 * reference to the entry it came from. Form_Load leaves the box blank until a topic is chosen. To
 * add or reword a topic, the table is the place to change; no other code here names a single
 * category.
 */
#include "pages/icons/notepad_16.xpm"
#include "pages/icons/notepad_32.xpm"
#include "pages/page.h"
#include "pages/texts/comments.h"

using namespace ui;

namespace pages {
namespace {

// One topic of the grid. The column and row count from 1, not 0. The string views own no text, so
// the name, caption and comment must point at characters that live as long as the table, as string
// literals do.
struct Category {
    std::string_view name;
    int column, row;
    Twips width;
    std::string_view caption;
    std::string_view comment;
};

// Each label reaches a little into the row below. Listed downwards, each lies over the one above it,
// and so takes every click on its own words.
const Category categories[]{
    {"Label32", 1, 1, 1215, "Audience", comments::audience},
    {"Label9", 1, 2, 1095, "Authorship 1", comments::authorship1},
    {"Label10", 1, 3, 1095, "Authorship 2", comments::authorship2},
    {"Label1", 1, 4, 1215, "Balcony Scenes", comments::balconyScenes},
    {"Label38", 1, 5, 1215, "Character Foils", comments::characterFoils},
    {"Label31", 1, 6, 1335, "Characters: Urban", comments::charactersUrban},
    {"Label37", 1, 7, 855, "Disguises", comments::disguises},
    {"Label35", 1, 8, 615, "Farce", comments::farce},
    {"Label16", 1, 9, 1455, "Falstaff and Comedy", comments::falstaffAndComedy},
    {"Label14", 1, 10, 1335, "Falstaff and Love", comments::falstaffAndLove},
    {"Label34", 1, 11, 1695, "Hamlet as Christ Figure", comments::hamletAsChristFigure},
    {"Label6", 2, 1, 1455, "Hamlet's Hesitation", comments::hamletsHesitation},
    {"Label23", 2, 2, 1335, "Hamlet's Madness", comments::hamletsMadness},
    {"Label27", 2, 3, 1455, "Henry IV: Bad Play", comments::henryIVBadPlay},
    {"Label39", 2, 4, 1575, "Henry IV: Best Play", comments::henryIVBestPlay},
    {"Label17", 2, 5, 855, "Humanism", comments::humanism},
    {"Label11", 2, 6, 1455, "Images of Nature 1", comments::imagesOfNature1},
    {"Label19", 2, 7, 1455, "Images of Nature 2", comments::imagesOfNature2},
    {"Label24", 2, 8, 1575, "Julius Caesar: Villains", comments::juliusCaesarVillains},
    {"Label22", 2, 9, 1935, "Love: Occurrence of Word", comments::loveOccurrenceOfWord},
    {"Label3", 2, 10, 1575, "Macbeth: Darkness", comments::macbethDarkness},
    {"Label12", 2, 11, 1215, "Macbeth: Evil", comments::macbethEvil},
    {"Label26", 3, 1, 1215, "Manuscripts", comments::manuscripts},
    {"Label13", 3, 2, 1695, "Musical Use of Words", comments::musicalUseOfWords},
    {"Label25", 3, 3, 1455, "Originality of Plays", comments::originalityOfPlays},
    {"Label8", 3, 4, 1335, "Othello as a Hero", comments::othelloAsAHero},
    {"Label41", 3, 5, 1215, "Place and Time", comments::placeAndTime},
    {"Label30", 3, 6, 735, "Revenge", comments::revenge},
    {"Label7", 3, 7, 1695, "Richard III: Nice Guy?", comments::richardIIINiceGuy},
    {"Label20", 3, 8, 1695, "Romeo and Juliet: Light", comments::romeoAndJulietLight},
    {"Label15", 3, 9, 1815, "Wendlecote's Genius", comments::wendlecotesGenius},
    {"Label18", 3, 10, 1815, "Wendlecote and Italy", comments::wendlecoteAndItaly},
    {"Label4", 3, 11, 1935, "Wendlecote's Importance", comments::wendlecotesImportance},
    {"Label33", 4, 1, 1815, "Wendlecote vs Jonson", comments::wendlecoteVsJonson},
    {"Label2", 4, 2, 1695, "Wendlecote vs Freud", comments::wendlecoteVsFreud},
    {"Label36", 4, 3, 1335, "Sonnets: Order", comments::sonnetsOrder},
    {"Label5", 4, 4, 1815, "Sources of History Plays", comments::sourcesOfHistoryPlays},
    {"Label42", 4, 5, 1215, "Speech Patterns", comments::speechPatterns},
    {"Label21", 4, 6, 1215, "Stage Lighting", comments::stageLighting},
    {"Label28", 4, 7, 1215, "Stage Properties", comments::stageProperties},
    {"Label44", 4, 8, 1815, "Shylock and Antisemitism", comments::shylockAndAntisemitism},
    {"Label43", 4, 9, 1695, "Taming of Shrew: Farce", comments::farce},
    {"Label40", 4, 10, 1815, "Tolstoy Unmoved", comments::tolstoyUnmoved},
    {"Label29", 4, 11, 1455, "Unpublished Plays", comments::unpublishedPlays},
};

// Turns a grid place into a rectangle. Label6, at column 2 and row 1 with width 1455, gets left
// 2520, top one rowPitch, width 1455 and height 255. Row 1 therefore leaves one row's space free
// at the top of the form.
constexpr Rect cell(const Category& category) {
    // Indexed with column - 1, so a column outside 1 to 4 would read beyond the array. The gaps
    // between these positions also limit the widths: in column 2 a label of 1935 ends at 4455,
    // short of column 3 at 4800.
    constexpr Twips columnLeft[]{480, 2520, 4800, 7080};
    return {columnLeft[category.column - 1], rowPitch * category.row, category.width, 255};
}

class Form2 : public Page {
    // The box starts at 3120, so the last row of the grid has to fit above that. Its right edge,
    // 480 + 8415 = 8895, lines up with that of the widest labels in column 4, 7080 + 1815.
    TextBox& Text1 = textBox("Text1", {.at = {480, 3120, 8415, 1575},
                                       .back = SystemColour::Menu,
                                       .lines = Lines::ManyWithScrollBar,
                                       .border = true});
    Label& Label45 = label("Label45", {.at = {600, 4800, 8175, 495},
                                       .caption = comments::instruction,
                                       .fore = SystemColour::Highlight,
                                       .align = Align::Centre});

public:
    explicit Form2(Application& application)
        : Page(application, "Form2",
               {.caption = "Commentary and Criticism",
                .at = {2460, 795, 9435, 5355},
                .icon = Icon{notepad_32, notepad_16}},
               "mnuExitPage") {
        // Text1 already exists here, because members are initialised before the constructor body
        // runs. The labels are made in table order, which is what gives them the stacking that the
        // table relies on.
        for (const Category& category : categories) {
            Label& words = label(category.name, {.at = cell(category), .caption = category.caption});
            // Capturing category by reference is sound although the loop variable ends with each
            // pass: it refers to an element of the table, which lasts for the whole program.
            // Looping over a copy instead would leave the handler with a dangling reference.
            words.onClick([this, &category] { Text1.setText(category.comment); });
        }
    }

private:
    // Clears the box on load, so a comment appears only after a click.
    void Form_Load() override { Text1.setText(""); }
};

} // namespace

const FormClass commentary = formClass<Form2>;

} // namespace pages
