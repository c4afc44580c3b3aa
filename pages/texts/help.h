#pragma once

#include "pages/texts/contact.h"

#include <string_view>

namespace pages::texts {

inline constexpr std::string_view onOpening =
    "To open a file, click on the FILES menu, then click on a category. If a sub-menu opens, click on a "
    "sub-category.";

inline constexpr std::string_view onCopying =
    "You can copy text into a word processor from the entries under ''Plot Summaries'' and from "
    "''Biography,'' ''Commentary'' and ''Internet Wendlecote Pages.'' While a plot summary is shown, you "
    "can also copy the dark red notes line at the bottom of the main window, which gives the play's "
    "setting, date and sources. A plot summary or the biography is copied one paragraph at a time. "
    "Highlight the paragraph with the mouse, press Control + C and paste it into your word processor. Then "
    "come back and repeat these steps for the next one. To copy the notes line, a web address or an item "
    "from ''Commentary,'' highlight it and press Control + C in the same way.";

inline constexpr std::string_view onRestoring =
    "In texts that you can copy, a cursor at the start of a paragraph makes it ''active,'' so a stray key "
    "may insert or delete text. To restore a summary or the biography, choose it again from FILES; for a "
    "comment, click its category again. For a web address, click GO BACK first, then choose its page again.";

inline constexpr std::string_view onNavigating =
    "The plot summaries and the biography appear in the main window. Choosing any other category on the "
    "FILES menu opens a separate window with that category's information. To close such a page, click on "
    "GO BACK. If you click outside the current window, you move to another without closing the first, "
    "which can still be reached through its button on the task bar at the bottom of the screen. A click on "
    "that button brings the window back.";

inline const std::string onPlagiarism =
    "Established facts are free for anyone to use, but the writing that presents them is protected by "
    "copyright. For example, you need give no credit for the fact that Ophelia drowns in HAMLET, if you "
    "tell it in your own words. You must give credit when you quote, paraphrase or summarise the wording "
    "of these categories of the FILES menu: Plot Summaries, Blank Verse, Wendlecotean Sonnet, Biography "
    "and Commentary. A source or critic marked ''fictitious'' is invented, so credit this program. Other "
    "writers in the comments, such as Holinshed, are real. If you are in doubt about using the material, "
    "write to the author, " +
    contact::name + ", at " + contact::email + ".";

} // namespace pages::texts
