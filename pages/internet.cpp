/*
 * Lists web addresses under three headings, driven by one constant table. The constructor walks
 * the table, makes a caption label and a text box for each row, and keeps a pointer to the box.
 * Form_Load later walks the pointers and fetches each address by the same row index. The headings
 * are placed by hand, so a change to the rows may mean moving them too.
 */
#include "pages/texts/internet.h"
#include "pages/icons/globe_16.xpm"
#include "pages/icons/globe_32.xpm"
#include "pages/page.h"

using namespace ui;

namespace pages {
namespace {

using namespace SystemColour;

// The two unnamed structs let a structured binding split a row into its caption half and its box
// half. The views point at string literals, which last as long as the program.
struct Resource {
    struct {
        std::string_view name;
        Rect at;
        std::string_view caption;
    } label;
    struct {
        std::string_view name;
        Rect at;
        Colour back;
        std::string_view address;
    } box;
};

// In screen order, which is also the tab order. Addresses under .example are fictitious.
constexpr Resource resources[]{
    {{"Label2", {1440, 2280, autoSize, 195}, "Internet Public Library"},
     {"Text1", {4800, 2400, 6255, 285}, ScrollBar, "https://www.ipl.org/"}},
    {{"Label3", {1440, 2520, autoSize, 195}, "Massachusetts Institute of Technology"},
     {"Text2", {4800, 2640, 6255, 285}, Menu, "https://web.mit.edu/"}},
    {{"Label4", {1440, 2760, autoSize, 195}, "The Works of the Bard"},
     {"Text3", {4800, 2880, 6255, 285}, ActiveBorder, "https://works-of-the-bard.example/"}},
    {{"Label18", {1440, 3480, 2415, 255}, "Alabama Wendlecote Festival"},
     {"Text16", {4800, 3480, 6495, 285}, ActiveBorder, "https://alabama-wendlecote-festival.example/"}},
    {{"Label20", {1440, 3720, 2415, 255}, "California Wendlecote Festival"},
     {"Text17", {4800, 3720, 6495, 285}, ActiveBorder, "https://california-wendlecote-festival.example/"}},
    {{"Label19", {1440, 3960, 2415, 255}, "Illinois Wendlecote Festival"},
     {"Text18", {4800, 3960, 3255, 255}, ActiveBorder, "https://illinois-wendlecote-festival.example/"}},
    {{"Label10", {1440, 4680, autoSize, 195}, "Bartlett's Wendlecote Quotations"},
     {"Text4", {4800, 4680, 6375, 285}, Menu, "https://bartletts-quotations.example/wendlecote/"}},
    {{"Label8", {1440, 4920, autoSize, 195}, "Folger Wendlecote Library"},
     {"Text5", {4800, 4920, 6375, 285}, Menu, "https://www.folger.edu/"}},
    {{"Label9", {1440, 5160, 1215, 255}, "Globe Theatre"},
     {"Text6", {4800, 5160, 6375, 285}, ScrollBar, "https://globe-theatre.example/"}},
    {{"Label17", {1440, 5400, autoSize, 195}, "Mr. William Wendlecote and the Internet"},
     {"Text7", {4800, 5400, 6375, 285}, Menu, "https://wendlecote-and-the-internet.example/"}},
    {{"Label12", {1440, 5640, 2175, 255}, "Original Texts in Old Spelling"},
     {"Text8", {4800, 5640, 6375, 285}, Menu, "https://old-spelling-texts.example/"}},
    {{"Label13", {1440, 5880, autoSize, 195}, "Wendlecote Classroom"},
     {"Text9", {4800, 5880, 6375, 285}, Menu, "https://wendlecote-classroom.example/"}},
    {{"Label21", {1440, 6120, autoSize, 195}, "Wendlecote Homework Helper"},
     {"Text10", {4800, 6120, 6375, 285}, Menu, "https://wendlecote-homework.example/"}},
    {{"Label22", {1440, 6360, 2055, 255}, "Wendlecote Mystery"},
     {"Text11", {4800, 6360, 6375, 285}, Menu, "https://wendlecote-mystery.example/"}},
    {{"Label14", {1440, 6600, autoSize, 195}, "Wendlecote Oxford Society"},
     {"Text12", {4800, 6600, 6375, 285}, Menu, "https://wendlecote-oxford-society.example/"}},
    {{"Label11", {1440, 6840, autoSize, 195}, "Wendlecote Web"},
     {"Text13", {4800, 6840, 6375, 285}, Menu, "https://wendlecote-web.example/"}},
    {{"Label16", {1440, 7080, autoSize, 195}, "Sonnets"},
     {"Text14", {4800, 7080, 6375, 285}, Menu, "https://wendlecote-sonnets.example/"}},
    {{"Label15", {1440, 7320, autoSize, 195}, "Word Frequency"},
     {"Text15", {4800, 7320, 6375, 285}, Menu, "https://word-frequency.example/wendlecote/"}},
};

// Each heading stands 360 above the first caption of its group: 1920 and 2280, 3120 and 3480, 4320
// and 4680. Captions within a group are 240 apart, so a fourth row under the first heading would
// start at 3000 and, at 195 high, run into the heading at 3120.
class Form8 : public Page {
    Label& Label5 = label("Label5", pageTitle({480, 120, 10815, 375}, "Accessing the Bard on the Web", 13.5));
    Label& Label1 = label("Label1", {.at = {480, 720, 10815, 975}, .font = plain(9.75)});
    Label& Label6 = label("Label6", heading({1200, 1920, autoSize, 195}, "Complete Works"));
    Label& Label7 = label("Label7", heading({1200, 3120, 1575, 255}, "Festivals"));
    Label& Label23 = label("Label23", heading({1200, 4320, 2055, 255}, "Other Resources"));
    // Does not own the boxes. Entry i belongs to resources[i], whatever number the box has in its
    // name: entry 3 is Text16, not Text4.
    std::vector<TextBox*> boxes_;

public:
    // The rows reach 4800 + 6495 = 11295 across and 7320 + 285 = 7605 down, more than the 8160 by
    // 6585 given in .at, so the page depends on .maximized for its room.
    explicit Form8(Application& application)
        : Page(application, "Form8",
               {.caption = " Internet Wendlecote Pages",
                .at = {150, 795, 8160, 6585},
                .maximized = true,
                .icon = Icon{globe_32, globe_16}}) {
        // Controls are created in table order, label before box, which is what makes the table
        // order the tab order. Only the boxes are remembered, because the captions are final here
        // while the addresses are still to come.
        for (const auto& [words, box] : resources) {
            label(words.name, {.at = words.at, .caption = words.caption, .fore = darkRed});
            boxes_.push_back(&textBox(box.name, {.at = box.at, .back = box.back}));
        }
    }

private:
    void Form_Load() override {
        Label1.setCaption(texts::onUsingAddresses);
        // Relies on the constructor having added one box for each row, so that both arrays have
        // the same length.
        for (std::size_t row = 0; row < boxes_.size(); ++row)
            boxes_[row]->setText(resources[row].box.address);
    }
};

} // namespace

const FormClass internet = formClass<Form8>;

} // namespace pages
