/*
 * Draws a chart of English monarchs beside the names of their royal houses. Two constant tables
 * feed the constructor, which places the houses at tops written in the table and the monarchs at
 * tops it counts out row by row. Nothing ties the two together but the numbers, so they have to be
 * changed together. The page has no Form_Load, since its captions are complete once it is
 * constructed.
 */
#include "pages/icons/union_flag_16.xpm"
#include "pages/icons/union_flag_32.xpm"
#include "pages/page.h"

using namespace ui;

namespace pages {
namespace {

// Each top must equal that of the first monarch of the house, which is 840 + 240 * index in
// royalLine. Henry IV has index 12, so Lancaster stands at 840 + 2880 = 3720. A monarch added
// above him would move his row to 3960 and leave the heading behind.
constexpr struct {
    std::string_view name;
    LabelDesign design;
} houses[]{
    {"Label25", heading({480, 840, 1935, 255}, "House of Normandy")},
    {"Label26", heading({480, 1560, autoSize, 195}, "House of Blois")},
    {"Label27", heading({480, 1800, 1935, 255}, "House of Plantagenet")},
    {"Label28", heading({480, 3720, 1815, 255}, "House of Lancaster")},
    {"Label29", heading({480, 4440, 1695, 255}, "House of York")},
    {"Label30", heading({480, 5160, 1815, 255}, "House of Tudor")},
};

// The member order is what the structured binding in the constructor unpacks, so a new member has
// to be added there as well.
struct Monarch {
    std::string_view name;
    // Either a fixed width or autoSize, and the choice also decides the height of the label.
    Twips width;
    std::string_view caption;
    Colour fore = defaultFore;
    // Left empty, it names no background; in the table only the row of Henry IV sets one.
    std::optional<Colour> back{};
};

// Position in the array is position on the screen. The blue that the legend in Label32 speaks of
// is navy in six rows and the Highlight colour, which the legend itself has, in that of Henry
// VIII.
constexpr Monarch royalLine[]{
    {"Label1", 4215, "William I (\"the Conqueror\"), 1066-1087. Age at death: 60."},
    {"Label2", 4215, "William II (son of William I), 1087-1100. Age at death: 43."},
    {"Label3", autoSize, "Henry I (son of William I), 1100-1135. Age at death: 67."},
    {"Label4", autoSize,
     "Stephen, (son of daughter of William I and Count of Blois), 1135-1154. Age at death: about 58."},
    {"Label5", autoSize,
     "Henry II (son of daughter of Henry I and Geoffrey Plantagenet) 1154-1189. Age at death: 56."},
    {"Label6", autoSize, "Richard I (\"the Lion-Hearted\", son of Henry II), 1189-1199. Age at death: 42."},
    {"Label7", 4575, "John (son of Henry II), 1199-1216. Age at death: 50.", navy},
    {"Label8", autoSize, "Henry III (son of John), 1216-1272. Age at death: 65.", black},
    {"Label9", autoSize, "Edward I (\"Longshanks,\" son of Henry III), 1272-1307. Age at death: 68."},
    {"Label10", autoSize, "Edward II (son of Edward I, deposed), 1307-1327. Age at death: 43."},
    {"Label11", autoSize, "Edward III (son of Edward II), 1327-1377. Age at death: 65."},
    {"Label12", autoSize, "Richard II (grandson of Edward III, deposed). Age at death: 33.", navy},
    {"Label13", autoSize,
     "Henry IV (\"Bolingbroke,\" son of duke of Lancaster), 1399-1413. Age at death: 47.", navy, lightGrey},
    {"Label14", autoSize, "Henry V (son of Henry IV), 1413-1422. Age at death: 34.", navy},
    {"Label15", autoSize, "Henry VI (son of Henry V, deposed), 1422-1471. Age at death: 49.", navy},
    {"Label16", autoSize, "Edward IV (son of duke of York), 1461-1483. Age at death: 41."},
    {"Label17", autoSize, "Edward V (son of Edward IV), 1483. Age at death: 13."},
    {"Label18", autoSize, "Richard III (\"Crookback,\" brother of Edward IV) 1483-1485. Age at death: 32.",
     navy},
    {"Label19", autoSize,
     "Henry VII (son of Edmund Tudor, whose father married Henry V's widow), 1485-1509. Age at death: 53."},
    {"Label20", autoSize, "Henry VIII (son of Henry VII), 1509-1547. Age at death: 56.",
     SystemColour::Highlight},
    {"Label21", autoSize, "Edward VI (son of Henry VIII), 1547-1553. Age at death: 16."},
    {"Label22", autoSize, "Mary I (daughter of Henry VIII), 1553-1558. Age at death: 43."},
    {"Label23", autoSize, "Elizabeth I (daughter of Henry VIII), 1558-1603. Age at death: 69."},
    {"Label24", autoSize,
     "James I (first Stuart, son of Mary, Queen of Scots), 1603-1625. Age at death: 59."},
};

class Form6 : public Page {
    Label& Label31 = label("Label31", {.at = {600, 0, 9015, 375},
                                       .caption = "Royal Houses of England: 1066-1625",
                                       .font = bold(12),
                                       .fore = darkRed,
                                       .align = Align::Centre});
    Label& Label32 =
        label("Label32",
              {.at = {600, 360, 9015, 255},
               .caption =
                   "Monarchs Identified With Blue Letters Are Title Characters of Wendlecote's History Plays",
               .fore = SystemColour::Highlight,
               .align = Align::Centre});

public:
    explicit Form6(Application& application)
        : Page(application, "Form6",
               {.caption = " English Monarchs ",
                .at = {720, 795, 10275, 6840},
                .icon = Icon{union_flag_32, union_flag_16}}) {
        for (const auto& [name, design] : houses)
            label(name, design);
        // The loop carries top from row to row, so the first label is at 840 and the last, with
        // index 23, at 840 + 23 * 240 = 6360.
        for (Twips top = 840; const auto& [name, width, caption, fore, back] : royalLine) {
            // Here autoSize serves as a marker as well as a width: Label7 with 4575 becomes 255
            // high, Label8 with autoSize 195.
            const Twips height = width == autoSize ? 195 : 255;
            label(name, {.at = {2520, top, width, height}, .caption = caption, .fore = fore, .back = back});
            top += rowPitch;
        }
    }
};

} // namespace

const FormClass monarchs = formClass<Form6>;

} // namespace pages
