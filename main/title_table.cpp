/*
 * Gathers the entries from their own files into one fixed array and searches it. The main window
 * walks the whole table to build its menus and finds single entries by menu item or by title. The
 * array lasts as long as the program, so the spans, references and pointers handed out stay valid.
 */
#include "main/title_table.h"

#include "main/titles/alls_well.h"
#include "main/titles/antony_and_cleopatra.h"
#include "main/titles/as_you_like_it.h"
#include "main/titles/biography.h"
#include "main/titles/comedy_of_errors.h"
#include "main/titles/coriolanus.h"
#include "main/titles/cymbeline.h"
#include "main/titles/hamlet.h"
#include "main/titles/henry_iv_1.h"
#include "main/titles/henry_iv_2.h"
#include "main/titles/henry_v.h"
#include "main/titles/king_john.h"
#include "main/titles/king_lear.h"
#include "main/titles/loves_labours_lost.h"
#include "main/titles/macbeth.h"
#include "main/titles/measure_for_measure.h"
#include "main/titles/merchant_of_venice.h"
#include "main/titles/midsummer_nights_dream.h"
#include "main/titles/much_ado.h"
#include "main/titles/othello.h"
#include "main/titles/pericles.h"
#include "main/titles/richard_iii.h"
#include "main/titles/taming_of_the_shrew.h"
#include "main/titles/tempest.h"
#include "main/titles/timon_of_athens.h"
#include "main/titles/titus_andronicus.h"
#include "main/titles/troilus_and_cressida.h"
#include "main/titles/two_gentlemen.h"
#include "main/titles/winters_tale.h"

#include <algorithm>

namespace {

// Twelve comedies, five histories, eleven tragedies and the biography make 29; the array's size
// follows from the list. An entry's submenu depends on its group field, but its place within that
// submenu depends on the order here.
constexpr std::array entries{
    allsWell,
    asYouLikeIt,
    comedyOfErrors,
    lovesLaboursLost,
    measureForMeasure,
    merchantOfVenice,
    midsummerNightsDream,
    muchAdo,
    tamingOfTheShrew,
    tempest,
    twoGentlemen,
    wintersTale,
    henryIVPart1,
    henryIVPart2,
    henryV,
    kingJohn,
    richardIII,
    antonyAndCleopatra,
    coriolanus,
    cymbeline,
    hamlet,
    kingLear,
    macbeth,
    othello,
    pericles,
    timonOfAthens,
    titusAndronicus,
    troilusAndCressida,
    biography,
};

// Compares the chosen field of each entry in turn and returns the first match, so menu items and
// titles must each be unique. The pointer leads into the array above.
const TitleEntry* find(std::string_view TitleEntry::*field, std::string_view value) {
    const auto entry = std::ranges::find(entries, value, field);
    return entry == entries.end() ? nullptr : &*entry;
}

} // namespace

std::span<const TitleEntry> titleTable() {
    return entries;
}

const TitleEntry* findByMenuItem(std::string_view menuItem) {
    return find(&TitleEntry::menuItem, menuItem);
}

// The comparison is exact, including case and spaces, so the caption being looked up must be the
// title unchanged.
const TitleEntry* findByTitle(std::string_view title) {
    return find(&TitleEntry::title, title);
}
