/*
 * Builds a page that explains blank verse with two lines of a sonnet, each followed by its
 * scansion. The labels are placed when the form is constructed, but apart from the heading they
 * get their words in Form_Load. Other code reaches the page through the blankVerse constant, since
 * the form class itself is private to this source file.
 */
#include "pages/texts/blank_verse.h"
#include "pages/icons/writing_hand_16.xpm"
#include "pages/icons/writing_hand_32.xpm"
#include "pages/page.h"

using namespace ui;

namespace pages {
namespace {

// The labels are created by member initialisers, which run after the Page base is constructed and
// in the order of declaration, so label() can already be used here and the heading is made first.
class Form5 : public Page {
    Label& Label7 = label("Label7", pageTitle({480, 120, 6735, 255}, "Blank Verse"));
    Label& Label1 = label("Label1", {.at = {480, 480, 6735, 1815}});
    Label& Label2 = label("Label2", {.at = {480, 2520, 6135, 375}});
    // The four verse lines start 240 apart but are 375 high, so each box overlaps the next by 135;
    // the words stay close together as one block.
    Label& Label3 = label("Label3", {.at = {480, 2760, 6135, 375}});
    Label& Label4 = label("Label4", {.at = {480, 3000, 6255, 375}});
    Label& Label5 = label("Label5", {.at = {480, 3240, 6255, 375}});
    Label& Label6 = label("Label6", {.at = {480, 3720, 6735, 1575}});

public:
    explicit Form5(Application& application)
        : Page(application, "Form5",
               {.caption = "Wendlecote's Use of Blank Verse",
                .at = {60, 630, 7785, 5625},
                .icon = Icon{writing_hand_32, writing_hand_16}}) {}

private:
    void Form_Load() override {
        // The shared indent makes each verse and its scansion start at the same place. The
        // parentheses matter: with braces this would be a string of two characters, not thirty-two
        // spaces.
        const std::string indent(32, ' ');
        Label1.setCaption(texts::onTheIamb);
        Label2.setCaption(indent + "When forty winters shall besiege thy brow, ");
        // Capitals mark the stressed syllable and the wide gaps divide the line into its five
        // feet, so "forty winters" is split across FOR, tyWIN and ters.
        Label3.setCaption(indent + "[WhenFOR   tyWIN   tersSHALL   beSIEGE   thyBROW,]");
        Label4.setCaption(indent + "And dig deep trenches in thy beauty's field . . . .");
        Label5.setCaption(indent + "[AndDIG   deepTRENCH   esIN   thyBEAU   ty'sFIELD]");
        Label6.setCaption(texts::onPentameter);
    }
};

} // namespace

const FormClass blankVerse = formClass<Form5>;

} // namespace pages
