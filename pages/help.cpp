/*
 * Shows five help topics, each an underlined heading with a body label below it. The labels are
 * created while the form is constructed, and Form_Load then puts the long texts into the body
 * labels. The numbers do not follow the screen: Label5 and Label6 stand below Label7 to Label10.
 */
#include "pages/texts/help.h"
#include "pages/icons/question_balloon_16.xpm"
#include "pages/icons/question_balloon_32.xpm"
#include "pages/page.h"

using namespace ui;

namespace pages {
namespace {

class Form7 : public Page {
    Label& Label1 = label("Label1", heading({480, 120, 1275, 255}, "Opening Files"));
    Label& Label2 = label("Label2", {.at = {480, 360, 6015, 375}});
    Label& Label3 = label("Label3", heading({480, 960, autoSize, 195}, "Copying Files to a Word Processor"));
    Label& Label4 = label("Label4", {.at = {480, 1200, 6135, 1575}});
    Label& Label7 = label("Label7", heading({480, 2880, 2775, 255}, "Restoring Accidental Deletions"));
    Label& Label8 = label("Label8", {.at = {480, 3120, 6015, 975}});
    Label& Label9 = label("Label9", heading({480, 4080, 2175, 255}, "Navigating Windows"));
    Label& Label10 = label("Label10", {.at = {480, 4320, 6015, 1215}});
    Label& Label5 = label("Label5", heading({480, 5640, 3975, 255}, "Avoiding Plagiarism"));
    Label& Label6 = label("Label6", {.at = {480, 5880, 6015, 1815}});

public:
    explicit Form7(Application& application)
        : Page(application, "Form7",
               {.caption = " Help",
                .at = {4950, 705, 7050, 7830},
                .icon = Icon{question_balloon_32, question_balloon_16}}) {}

private:
    void Form_Load() override {
        Label2.setCaption(texts::onOpening);
        Label4.setCaption(texts::onCopying);
        Label6.setCaption(texts::onPlagiarism);
        Label8.setCaption(texts::onRestoring);
        Label10.setCaption(texts::onNavigating);
    }
};

} // namespace

// The extern declaration in pages.h gives this const object external linkage. Without it the name
// would be private to this file, and so would the page, as Form7 sits in an unnamed namespace.
const FormClass help = formClass<Form7>;

} // namespace pages
