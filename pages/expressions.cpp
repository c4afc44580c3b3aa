/*
 * Shows four lists of everyday expressions in one fixed column of labels, with a row of selectors
 * to switch between them. Changing list creates no new controls: showList rewrites the caption of
 * every line label, marks the chosen selector and updates the window caption. Form_Load starts
 * with the first list.
 */
#include "pages/texts/expressions.h"
#include "pages/icons/book_stack_16.xpm"
#include "pages/icons/book_stack_32.xpm"
#include "pages/page.h"

using namespace ui;

namespace pages {
namespace {

constexpr struct {
    std::string_view name;
    Twips width;
} lineDesigns[]{
    {"Label1", 5895},  {"Label2", 5775},  {"Label3", 6015},  {"Label4", 6135},  {"Label5", 6135},
    {"Label6", 6135},  {"Label7", 6015},  {"Label8", 6255},  {"Label9", 6255},  {"Label10", 6255},
    {"Label11", 6255}, {"Label12", 6495}, {"Label13", 6495}, {"Label14", 6495}, {"Label15", 6495},
    {"Label16", 6495}, {"Label17", 6495}, {"Label18", 6495}, {"Label19", 6495}, {"Label20", 6495},
    {"Label22", 6495},
};

// The order here sets the list numbers, since each selector opens the list at its own position in
// this array.
constexpr struct {
    std::string_view name;
    Twips left;
    std::string_view caption;
} selectorDesigns[]{
    {"Label23", 480, "List 1"},
    {"Label24", 1680, "List 2"},
    {"Label25", 2880, "List 3"},
    {"Label26", 4080, "List 4"},
};

class Form4 : public Page {
    Label& Label27 = label("Label27", pageTitle({360, 120, 5535, 375}, "Everyday Expressions"));
    std::vector<Label*> lines_ = column(480, 600, lineDesigns);
    // Starts empty and is filled by the constructor; its size doubles as the index of the next
    // list.
    std::vector<Label*> selectors_;

public:
    explicit Form4(Application& application)
        : Page(application, "Form4",
               {.caption = "Common Expressions From Wendlecote",
                .at = {5610, 705, 6165, 6540},
                .icon = Icon{book_stack_32, book_stack_16}}) {
        for (const auto& [name, left, caption] : selectorDesigns) {
            Label& tab =
                label(name, selector({left, 5880, 975, 375}, caption, SystemColour::ApplicationWorkspace));
            // The index is captured by value before push_back makes the vector longer, so the four
            // tabs keep 0, 1, 2 and 3. Moving push_back above this line would shift every tab to
            // the following list.
            tab.onClick([this, list = selectors_.size()] { showList(list); });
            selectors_.push_back(&tab);
        }
    }

private:
    void Form_Load() override { showList(0); }

    // Takes an index from 0, while the caption counts from 1: showList(2) gives "Everyday
    // Expressions 3" and marks the tab "List 3".
    void showList(std::size_t list) {
        setCaption("Everyday Expressions " + std::to_string(list + 1));
        for (Label* each : selectors_)
            markSelector(*each, each == selectors_[list]);
        // Every label is rewritten, so nothing of the previous list stays behind. Each list in
        // expressionLists must therefore have an entry for every row of lines_.
        for (std::size_t row = 0; row < lines_.size(); ++row)
            lines_[row]->setCaption(texts::expressionLists[list][row]);
    }
};

} // namespace

const FormClass expressions = formClass<Form4>;

} // namespace pages
