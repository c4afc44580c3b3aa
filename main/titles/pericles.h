/*
 * Packs the menu details, heading, plot and source notes for one play into a constant that is
 * fixed at compile time. The plot covers many years and places, so the page break falls at the
 * longest gap: page1 closes with the baby Marina left at Tarsus, and page2 opens fourteen years
 * later. People and promises carry over that break. Lychorida, named on page1, is only ''the
 * nurse'' on page2, Cerimon returns at the temple, and the vow about uncut hair is settled in the
 * last paragraph. Cutting any of these from page1 would leave page2 referring to something the
 * reader has not met.
 */
#pragma once

#include "main/title_table.h"

/* The play is grouped with the tragedies, and its menu caption adds ''(Tragicomedy)'', which the
   title leaves out, so the two strings cannot stand in for each other. Each paragraph of the plot
   starts with eight spaces that are part of the text and form its indent; the notes have none. The
   line breaks seen here are not part of the text: no string contains a newline, so a paragraph is
   one long line, and its wrapping has to come from whatever displays it. Names of source works are
   set in capitals, since the strings carry no marks for italics. */
inline constexpr TitleEntry pericles{
    .menuItem = "mnuPericles",
    .group = MenuGroup::Tragedies,
    .menuCaption = "Pericles, Prince of Tyre (Tragicomedy)",
    .title = "Pericles, Prince of Tyre",
    .page1{
        "        THE OLD POET GOWER returns from the grave to present the story, and appears between its "
        "episodes to carry us over seas and years. He begins in Antioch, where King Antiochus is living in "
        "incest with his daughter and keeps her suitors away with a riddle, which they must solve or die. "
        "Pericles, the young Prince of Tyre, reads it and sees with horror that it describes the king's "
        "own sin. He hints that he has found the truth. Antiochus smoothly grants him forty days more and "
        "orders a lord named Thaliard to kill him, but Pericles has already fled. At home he fears that "
        "the tyrant will make war on Tyre to silence him, so he takes the advice of his honest counsellor "
        "Helicanus, leaves him to govern and puts to sea just before Thaliard arrives. He sails to Tarsus, "
        "where famine has made mothers ready to eat their children, and saves the city with a gift of "
        "corn. Its governor, Cleon, and his wife, Dionyza, receive him as a deliverer, and Cleon vows "
        "lasting gratitude.",

        "        WARNED BY LETTER that he is still in danger, Pericles sails on and loses his ship and all "
        "his men in a storm. He alone is washed ashore, at Pentapolis, where three fishermen take pity on "
        "him and report that good King Simonides is holding a tournament for the birthday of his daughter, "
        "Thaisa. Their net brings up a rusty suit of armour, the very one left to Pericles by his father. "
        "The courtiers sneer at the shabby stranger, but he wins the day, and at the banquet he calls "
        "himself a simple gentleman of Tyre. Thaisa writes to her father that she will have no other "
        "husband. Secretly delighted, Simonides pretends to be furious, calls Pericles a traitor and then "
        "abruptly joins the lovers' hands. Meanwhile fire from heaven has destroyed Antiochus and his "
        "daughter. The lords of Tyre, fearing that their prince is dead, offer the crown to Helicanus, who "
        "persuades them to wait a year and to go in search of him.",

        "        LETTERS FROM TYRE reach Pentapolis, and Pericles, now known for a king, sails for home "
        "with his pregnant wife. In a terrible storm, Thaisa gives birth to a daughter and seems to die. "
        "The sailors insist that the sea will not be calm until the ship is cleared of the dead, so "
        "Pericles seals her up in a chest, with spices, jewels and a scroll begging burial for her, and "
        "casts it overboard. A huge wave throws it ashore at Ephesus, where it is carried to Cerimon, a "
        "nobleman learned in medicine. With fire, drugs and music he brings her back to life. Believing "
        "that she will never see her husband again, she becomes a priestess in the temple of Diana. "
        "Pericles, afraid that the baby cannot survive the voyage to Tyre, puts in at Tarsus. He names her "
        "Marina, because she was born at sea, and leaves her with her nurse, Lychorida, to be brought up "
        "by Cleon and Dionyza. He swears not to cut his hair until she is married.",
    },
    .page2{
        "        FOURTEEN YEARS PASS, and Marina grows so lovely and accomplished that nobody looks at "
        "Dionyza's own daughter. When the nurse dies, the jealous Dionyza orders her servant Leonine to "
        "kill the girl on the shore. He is about to strike when pirates carry her off, and he reports that "
        "she is dead. Dionyza poisons him and builds Marina a monument, and Cleon, though appalled, keeps "
        "her secret. Pericles comes to fetch his child and is shown her tomb. He puts on sackcloth, swears "
        "never to wash his face or cut his hair, and goes back to sea. The pirates sell Marina to a "
        "brothel in Mytilene, where she ruins the trade by preaching virtue to the customers. Even "
        "Lysimachus, the governor, who comes in disguise, is shamed by her words and leaves her with gold "
        "and a blessing. The exasperated bawd tells the servant Boult to rape her. But Marina shames him "
        "too, gives him gold and persuades him to find her an honest house, where she earns money for her "
        "owners by teaching music and needlework.",

        "        THE WINDS DRIVE Pericles's ship to Mytilene. Sunk in grief, he has not spoken for three "
        "months, and Lysimachus, who comes aboard and learns of this from Helicanus, sends for Marina to "
        "try her skill. The king pays no attention to her song and pushes her away. She tells him that her "
        "griefs may equal his, and something in her face and voice reminds him of his wife. Question by "
        "question he draws out her story: she is called Marina, she was born at sea, her father was a "
        "king, and she was almost murdered while in Cleon's care. He greets her as the child who was "
        "''born at sea, buried at Tarsus, and found at sea again,'' and asks her mother's name as a final "
        "proof. She answers that it was Thaisa. In his joy he hears the music of the spheres, which the "
        "others cannot hear, and falls asleep. The goddess Diana appears in a vision and bids him go to "
        "her temple at Ephesus and tell his story before the people.",

        "        PUTTING OFF HIS REVENGE on Cleon, Pericles promises Marina's hand to Lysimachus and obeys "
        "the goddess. At the altar in Ephesus he declares who he is, how his wife died at sea and how his "
        "daughter was lost and found. The high priestess cries out his name and faints. Cerimon, who is "
        "standing by, tells him that this is Thaisa, and when she revives she recognises the ring that her "
        "father once gave him. ''O, come, be buried a second time within these arms,'' says Pericles, and "
        "Marina kneels to the mother she has never known. Her father will at last cut his hair for the "
        "wedding. As Simonides has died, Pericles and Thaisa will reign in Pentapolis, and the young "
        "couple in Tyre. Gower returns to praise the loyalty of Helicanus and the charity of Cerimon, and "
        "to tell what became of Cleon and Dionyza. When the people of Tarsus learnt of the crime against "
        "their benefactor's child, they rose in fury and burnt the pair in their palace.",
    },
    .notes =
        "Setting: six cities of the ancient eastern Mediterranean. Date written: about 1607-08, apparently "
        "with George Wilkins, who is credited with the first two acts. Main sources: CONFESSIO AMANTIS, by "
        "John Gower (about 1390); THE PATTERN OF PAINFUL ADVENTURES, by Laurence Twine (about 1576).",
};
