/*
 * Explains the sonnet and prints one as an example, marked with its rhyme scheme. The line labels
 * are made empty during construction, and Form_Load then gives them their text, matching label to
 * line by index.
 */
#include "pages/texts/sonnet.h"
#include "pages/icons/two_books_16.xpm"
#include "pages/icons/two_books_32.xpm"
#include "pages/page.h"

using namespace ui;

namespace pages {
namespace {

// Page::column reads name and width from each row, so those two members must keep their names. The
// letter before a line is its rhyme, and the capitals at the end show the syllable that carries
// it. The closing couplet, marked G, is set three spaces further in.
constexpr struct {
    std::string_view name;
    Twips width;
    std::string_view text;
} rhymeLines[]{
    {"Label4", 6375, "       A      Shall I compare thee to a summer's DAY?"},
    {"Label5", 6255, "       B      Thou art more lovely and more temperATE:"},
    {"Label6", 6375, "       A      Rough winds do shake the darling buds of MAY,"},
    {"Label7", 6495, "       B      And summer's lease hath all too short a DATE:"},
    {"Label8", 6615, "       C      Sometime too hot the eye of heaven SHINES,"},
    {"Label9", 6495, "       D      And often is his gold complexion DIMM'D;"},
    {"Label10", 6495, "       C      And every fair from fair sometime deCLINES,"},
    {"Label11", 6495, "       D      By chance or nature's changing course unTRIMM'D;"},
    {"Label12", 6495, "       E      But thy eternal summer shall not FADE"},
    {"Label13", 6615, "       F      Nor lose possession of that fair thou OWEST;"},
    {"Label14", 6735, "       E      Nor shall Death brag thou wander'st in his SHADE,"},
    {"Label15", 6495, "       F      When in eternal lines to time thou GROWEST:"},
    {"Label16", 6495, "          G      So long as men can breathe or eyes can SEE,"},
    {"Label17", 6495, "          G      So long lives this and this gives life to THEE."},
};

class Form3 : public Page {
    Label& Label3 = label("Label3", pageTitle({480, 120, 6255, 255}, "The Wendlecotean Sonnet"));
    Label& Label1 = label("Label1", {.at = {480, 480, 6255, 2415}});
    Label& Label2 =
        label("Label2", {.at = {3000, 3000, 1455, 255}, .caption = "Sonnet XVIII", .font = bold(8.25)});
    // Initialized after the labels declared above it, so the lines are created last. Fourteen rows
    // from 3360 put the last at 3360 + 13 * 240 = 6480. The pointers do not own the labels.
    std::vector<Label*> lines_ = column(1200, 3360, rhymeLines);

public:
    explicit Form3(Application& application)
        : Page(application, "Form3",
               {.caption = " What Is a Sonnet?",
                .at = {150, 795, 7305, 6990},
                .icon = Icon{two_books_32, two_books_16}}) {}

private:
    void Form_Load() override {
        Label1.setCaption(texts::onTheSonnet);
        for (std::size_t row = 0; row < lines_.size(); ++row)
            lines_[row]->setCaption(rhymeLines[row].text);
    }
};

} // namespace

const FormClass sonnet = formClass<Form3>;

} // namespace pages
