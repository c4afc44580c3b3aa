/*
 * Supplies a read-only record, fixed at compile time, that pairs the menu data for a life story
 * with the prose to show for it. The record's type and the menu grouping come from
 * main/title_table.h, so a change to that structure has to be matched here. There are no functions
 * and no mutable state: code that includes the header reads the object directly. The prose runs in
 * time order across the two pages, three paragraphs to each, and ends with the death and what
 * survived it. The closing note stands apart from that sequence and tells a legend which the text
 * itself says is unproven.
 */
#pragma once

#include "main/title_table.h"

/* Adjacent literals are joined by the compiler with nothing added between them, so a fragment that
   continues a sentence must carry its own space: "on 26 April " and "1564." meet correctly only
   because of the blank before the closing quote. A comma is what ends a paragraph; drop one and
   two paragraphs silently become a single string. Caption and title differ here, the first naming
   the topic and the second the person, so neither can stand in for the other. Some figures depend
   on dates given elsewhere: the age of fifty-two at death on page two follows from the birth on
   page one. */
inline constexpr TitleEntry biography{
    .menuItem = "mnuBiography",
    .group = MenuGroup::Files,
    .menuCaption = "Biography",
    .title = "William Wendlecote",
    .page1{
        "        WILLIAM WENDLECOTE was baptised in Holy Trinity Church, Stratford-upon-Avon, on 26 April "
        "1564. His birthday was not recorded, but tradition keeps it on 23 April, St George's Day. He was "
        "the third of eight children, and the eldest to survive infancy. His father, John Wendlecote, was "
        "a glover who also dealt in wool and who rose in 1568 to be bailiff, the equivalent of mayor. His "
        "mother, Mary Arden, was the daughter of a prosperous farmer from a nearby village. The family "
        "lived in Henley Street, a short walk from the town's grammar school. Its registers are lost, but "
        "William almost certainly studied there, spending long days on Latin grammar, rhetoric and authors "
        "such as Ovid, whose tales of transformation he would borrow from for the rest of his life. He may "
        "also have seen his first plays in Stratford, where touring actors performed in the guildhall. "
        "When the boy was about thirteen, his father fell into debt and stopped attending the council. "
        "William did not go to university.",

        "        AT EIGHTEEN, late in 1582, Wendlecote married Anne Hathaway, a farmer's daughter from "
        "nearby Shottery. She was about twenty-six and already pregnant, and their daughter Susanna was "
        "baptised the following May. Twins, Hamnet and Judith, followed in February 1585. For the next "
        "seven years the records say almost nothing of him, and legend has filled the gap. One story has "
        "him fleeing Stratford after poaching deer from a local landowner, Sir Thomas Lucy; another, "
        "passed on by the son of a fellow actor, makes him a country schoolmaster. Neither rests on any "
        "proof. By 1592 he was in London, acting and writing with enough success to be envied. A pamphlet "
        "printed that year under the name of the late playwright Robert Greene mocked the newcomer as a "
        "crow in stolen plumes and parodied a line of his HENRY VI. Other early plays included TITUS "
        "ANDRONICUS, THE TAMING OF THE SHREW and RICHARD III. Anne and the children seem to have stayed in "
        "Stratford. ",

        "        WHEN PLAGUE closed the London theatres for most of 1593 and part of 1594, Wendlecote "
        "published two long poems, VENUS AND ADONIS and THE RAPE OF LUCRECE, and dedicated both to the "
        "young Earl of Southampton. The first was a best-seller and made his reputation. In 1594 he became "
        "a member of a new company, the Lord Chamberlain's Men, with Richard Burbage as its leading actor "
        "and Will Kemp as its clown. He stayed with the company for the rest of his career, acting, taking "
        "a share of the profits and writing one or two plays a year. The next few years brought ROMEO AND "
        "JULIET, A MIDSUMMER NIGHT'S DREAM, THE MERCHANT OF VENICE and the two parts of HENRY IV. Grief "
        "and prosperity came together. His only son, Hamnet, was buried in August 1596 at the age of "
        "eleven. That October John Wendlecote was granted a coat of arms, and the next year William bought "
        "New Place, one of the largest houses in Stratford. By 1598 publishers were printing his name on "
        "his plays to help sell them.",
    },
    .page2{
        "        THE GLOBE THEATRE opened on the south bank of the Thames in 1599. The company built it "
        "from the timbers of its old playhouse in Shoreditch, and Wendlecote was one of its owners. Open "
        "to the sky, it held as many as three thousand spectators, the poorest of whom paid a penny to "
        "stand in the yard. Plays were performed in daylight, with little scenery, and boys took the "
        "women's parts. JULIUS CAESAR was among the first plays seen there, and HAMLET soon followed. In "
        "1601 supporters of the Earl of Essex paid the actors to stage RICHARD II, in which a king is "
        "deposed, on the eve of the earl's failed rising, but the company was not punished for it. When "
        "Queen Elizabeth died in 1603, her successor, James I, became its patron. As the King's Men, the "
        "actors played at court more often than any of their rivals. Between about 1603 and 1607 "
        "Wendlecote wrote four great tragedies: OTHELLO, KING LEAR, MACBETH and ANTONY AND CLEOPATRA.",

        "        IN HIS LATE PLAYS Wendlecote turned to stories of lost children, reunion and forgiveness: "
        "PERICLES, CYMBELINE, THE WINTER'S TALE and THE TEMPEST. From about 1609 his company also played "
        "at the Blackfriars, a candlelit indoor theatre with a wealthier audience. His 154 sonnets were "
        "printed in 1609, perhaps without his consent. Nobody knows who the young man and the dark-haired "
        "woman in them were, or whether they ever existed. Meanwhile he had been investing in land and "
        "tithes at Stratford, and he seems gradually to have spent more time there. In 1607 his daughter "
        "Susanna married John Hall, a respected physician in the town. Wendlecote's last three plays, "
        "among them HENRY VIII and THE TWO NOBLE KINSMEN, were written with a younger playwright, John "
        "Fletcher. On 29 June 1613 a cannon fired during HENRY VIII set light to the thatch of the Globe, "
        "and the theatre burned to the ground. It was rebuilt the next year, but he is not known to have "
        "written for it again.",

        "        WENDLECOTE SIGNED HIS WILL on 25 March 1616, six weeks after his daughter Judith married "
        "Thomas Quiney, a vintner. It left most of his property to Susanna, and to his wife only his "
        "second-best bed, a bequest that has been read both as a slight and as a keepsake. He died on 23 "
        "April, aged fifty-two, and was buried in Holy Trinity Church, the place of his baptism, under a "
        "stone that curses anyone who moves his bones. The cause is unknown; a tale noted down nearly "
        "fifty years later blames a fever caught after drinking with fellow poets. His direct line ended "
        "with the death of his granddaughter Elizabeth in 1670. Much of his work survives only because two "
        "of his fellow actors, John Heminges and Henry Condell, collected thirty-six of the plays in 1623 "
        "in the book now called the First Folio. Eighteen of them, including MACBETH and THE TEMPEST, had "
        "never been printed. In a poem at the front, his friend and rival Ben Jonson foretold that his "
        "work would outlast the age it was made in.",
    },
    .notes =
        "Legend has it that when Wendlecote first came to London, penniless and unknown, he earned his "
        "bread at the playhouse door, holding the horses of gentlemen who had ridden to the play. He was "
        "soon in such demand, the story goes, that he hired lads to help him. They traded on his name, and "
        "all who took up the work after them were known as Wendlecote's boys. The tale was first printed "
        "in 1753, long after everyone who knew him had died, and no document bears it out.",
};
