/*
 * Shows the summaries and leads to the other pages. A menu choice puts an entry's title in Label1,
 * its first page in three panes and its notes in Text4. The two page labels then swap the panes'
 * text, finding the entry again by the title in Label1. Until the terms are accepted, loading the
 * form hides it and brings up the agreement window instead.
 */
#include "main/icons/open_book_16.xpm"
#include "main/icons/open_book_32.xpm"
#include "main/notices.h"
#include "main/title_table.h"
#include "main/windows.h"
#include "pages/pages.h"
#include "ui/application.h"

using namespace ui;

namespace {

// Gives the three summary panes the same font and several lines, so that they differ only in place
// and colours.
constexpr TextBoxDesign pane(Rect at, Colour fore, Colour back) {
    return {.at = at, .font = plain(9.75), .fore = fore, .back = back, .lines = Lines::Many};
}

class Form1 : public Form {
    // These references are set in the order of declaration, after the Form base is built and
    // before the constructor's body, which needs Label4 and Label6 for its click handlers.
    Label& Label1 = label("Label1", {.at = {1200, 0, 9255, 375},
                                     .font = bold(13.5),
                                     .fore = SystemColour::Highlight,
                                     .align = Align::Centre});
    Label& Label4 = label("Label4", selector({720, 7200, 855, 375}, "Page 1", SystemColour::ButtonShadow));
    Label& Label6 = label("Label6", selector({720, 7680, 855, 375}, "Page 2", SystemColour::ButtonShadow));
    TextBox& Text1 = textBox("Text1", pane({720, 480, 10335, 2415}, SystemColour::WindowFrame, lightGrey));
    TextBox& Text2 = textBox("Text2", pane({720, 2760, 10335, 1935}, defaultFore, lightGrey));
    TextBox& Text3 = textBox("Text3", pane({720, 4800, 10335, 2295}, defaultFore, SystemColour::Menu));
    TextBox& Text4 = textBox("Text4", {.at = {1920, 7200, 8415, 1050},
                                       .text = "Text4",
                                       .fore = darkRed,
                                       .back = lightGrey,
                                       .lines = Lines::Many});

public:
    explicit Form1(Application& application)
        : Form(application, "Form1",
               {.at = {-30, 705, 11880, 6495}, .maximized = true, .back = lightGrey, .icon = openBook}) {
        menuBar({submenu("mnuFiles", "&Files", filesMenu()), {"mnuHelp", "&Help", open(pages::help)}});
        Label4.onClick([this] { turnTo(1); });
        Label6.onClick([this] { turnTo(2); });
    }

private:
    // The title table must keep an entry named mnuBiography, since the result of that search is
    // used without a test for null. The bench finds commands by these item names, so a renamed
    // item must be renamed there too.
    std::vector<MenuItem> filesMenu() {
        return {
            submenu("mnuPlotSummaries", "Plot Summaries ",
                    {submenu("mnuComedies", "Comedies", titleItems(MenuGroup::Comedies)),
                     submenu("mnuHistories", "Histories", titleItems(MenuGroup::Histories)),
                     submenu("mnuTragedies", "Tragedies", titleItems(MenuGroup::Tragedies))}),
            {"mnuSep1", "-"},
            {"mnuBlankVerse", "Blank Verse", cleanUpAndOpen(pages::blankVerse)},
            {"mnuSonnet", "Wendlecotean Sonnet", cleanUpAndOpen(pages::sonnet)},
            {"mnuSep2", "-"},
            titleItem(*findByMenuItem("mnuBiography")),
            {"mnuCommentary", "Commentary", cleanUpAndOpen(pages::commentary)},
            {"mnuEveryday", "Everyday Expressions", cleanUpAndOpen(pages::expressions)},
            {"mnuInternet", "Internet Wendlecote Pages", cleanUpAndOpen(pages::internet)},
            {"mnuRoyalLine", "Royal Line: 1066-1625", cleanUpAndOpen(pages::monarchs)},
            {"mnuSep3", "-"},
            {"mnuAboutProgram", "About This Program", [this] { mnuAboutProgram_Click(); }},
            {"mnuPayment", "Payment and Updates", open(pages::payment)},
            {"mnuSep4", "-"},
            {"mnuExit", "E&xit", [this] { mnuExit_Click(); }},
        };
    }

    // The handler keeps a reference to the entry, not a copy, so the entry must outlive the menu.
    // Those in the title table last as long as the program.
    MenuItem titleItem(const TitleEntry& entry) {
        return {entry.menuItem, entry.menuCaption, [this, &entry] { choose(entry); }};
    }

    // Keeps the table's order within the group, so moving an entry in the table moves its menu
    // item.
    std::vector<MenuItem> titleItems(MenuGroup group) {
        std::vector<MenuItem> items;
        for (const TitleEntry& entry : titleTable())
            if (entry.group == group)
                items.push_back(titleItem(entry));
        return items;
    }

    // The page is captured by value because the parameter is gone by the time the item is clicked.
    Procedure open(FormClass page) {
        return [this, page] { app.Show(page); };
    }

    // Like open, but unloads the agreement window before the page is shown.
    Procedure cleanUpAndOpen(FormClass page) {
        return [this, page] {
            app.Unload(agreementWindow);
            app.Show(page);
        };
    }

    // The caption is the only record of acceptance: it stays empty until the agreement window writes it.
    void Form_Load() override {
        if (Caption().empty()) {
            Text1.setText(std::string(41, ' ') + "PLEASE CLICK ON THE FILES MENU, THEN MAKE A SELECTION.");
            setVisible(false);
            app.Show(agreementWindow);
        }
    }

    // The title written to Label1 is the only record of the choice, and turnTo depends on it. A
    // new choice returns to page 1 whichever page was showing.
    void choose(const TitleEntry& entry) {
        Label1.setCaption(entry.title);
        fillPanes(entry.page1);
        Text4.setText(entry.notes);
        markTab(1);
    }

    // If the caption matches no title, the mark moves but the panes keep their text. The notes in
    // Text4 stay as they are, since they serve both pages.
    void turnTo(int page) {
        markTab(page);
        if (const TitleEntry* entry = findByTitle(Label1.Caption()))
            fillPanes(page == 1 ? entry->page1 : entry->page2);
    }

    void fillPanes(const Blocks& blocks) {
        Text1.setText(blocks[0]);
        Text2.setText(blocks[1]);
        Text3.setText(blocks[2]);
    }

    // Takes 1 or 2 and sets both labels, so that marking one clears the other.
    void markTab(int page) {
        markSelector(Label4, page == 1);
        markSelector(Label6, page == 2);
    }

    void mnuAboutProgram_Click() { messageBox(notices::about, "About Mirrowin"); }

    void mnuExit_Click() { app.End(); }
};

} // namespace

const FormClass mainWindow = formClass<Form1>;
// Defined once here and shared with the agreement window, which names it in its own design.
const Icon openBook{open_book_32, open_book_16};
