#pragma once

#include <string_view>

namespace pages::texts {

inline constexpr std::string_view onTheSonnet =
    "        A SONNET is a poem of fourteen lines, as a rule in iambic pentameter (see ''Blank Verse'' on "
    "the main window's FILES menu). The Italian poet Petrarch (1304-1374) made the form popular with his "
    "love poems to a woman whom he called Laura. He rhymed the first eight lines, called the octave, ABBA "
    "ABBA, and often rhymed the last six, called the sestet, CDE CDE. Lines that share a letter share a "
    "rhyme. WENDLECOTE favoured another pattern, which is easier in English, a language poor in rhymes. "
    "His sonnets have three groups of four lines, rhymed ABAB, CDCD and EFEF, and close with a rhymed "
    "pair, GG, which sums up the argument or overturns it. Wendlecote sets these last two lines apart by "
    "indenting them. The sample below is Sonnet XVIII (18), in which Wendlecote promises that his verse "
    "will keep his beloved's beauty alive. Capitals mark the rhyming sound at the end of each line, and "
    "the letter to the left of the line gives its place in the rhyme scheme.";

} // namespace pages::texts
