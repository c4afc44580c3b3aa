/*
 * Holds the two explanatory texts on blank verse as views of string literals, written to stand
 * before and after a pair of example lines. Being inline, each has a single definition however
 * many files include it.
 */
#pragma once

#include <string_view>

namespace pages::texts {

// Ends in a colon and promises two lines "below", each repeated in brackets with its stresses in
// capitals, so those lines have to follow it directly.
inline constexpr std::string_view onTheIamb =
    "        WENDLECOTE wrote most of the lines in his plays in blank verse, otherwise known as unrhymed "
    "iambic pentameter. The term is simpler than it looks if you take it a piece at a time, starting with "
    "the word ''iambic.'' An iamb is a pair of syllables, the first unstressed and the second stressed. "
    "Say ''alone,'' ''betray,'' ''delight,'' ''forget'' and ''revenge'' aloud, and you will hear your "
    "voice lean on the second syllable of each. An iamb need not be a single word, though. It can consist "
    "of two words of one syllable, as in ''the king,'' or of the end of one word and the start of the "
    "next: in ''a sudden storm,'' the second iamb joins ''den'' to ''storm.'' Iambs of all three kinds "
    "appear in the two lines below, each of which is repeated in brackets with its stresses in capitals. "
    "They are the opening of Wendlecote's ''Sonnet II'':";

// Speaks of the lines "above" and quotes their last words, "brow" and "field". Other example lines
// would need other words here, and must not rhyme with each other.
inline constexpr std::string_view onPentameter =
    "        FIVE IAMBS can be counted in each of the lines above, one for every syllable carrying a "
    "stress. That is what makes the lines iambic pentameter. The prefix ''pent'' comes from the Greek for "
    "five: a pentagon has five sides, and a pentathlon has five events. The suffix ''meter'' means "
    "measure, and refers to a unit of rhythm, called a foot, that recurs along the line like a musical "
    "beat. Here the recurring foot is the iamb. Finally, listen to the lines' last words, ''brow'' and "
    "''field.'' They do not rhyme with each other (their partners come later in the sonnet), so these two "
    "lines, taken by themselves, are unrhymed iambic pentameter, or blank verse.";

} // namespace pages::texts
