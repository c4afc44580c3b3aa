/*
 * Supplies the constant record for a comedy: its menu data, its story in two pages of three
 * paragraphs, and its notes. The object is built at compile time, so it is ready before any
 * start-up code runs and does not depend on the order in which source files are initialised. The
 * texts are literals that last as long as the program, so there is nothing to free. The plot turns
 * on disguises, and page2 relies on page1 for them: Cambio, whom Hortensio sees kissing Bianca, is
 * Lucentio under the name given in the second paragraph.
 */
#pragma once

#include "main/title_table.h"

/* Both keywords matter in a header. constexpr requires the whole initialiser to be a compile-time
   constant, so a caption read from a file at run time would not compile here, and it also makes
   the object const. inline gives the source files that include the header one shared object; a
   constexpr variable without it has internal linkage, and each source file would get its own.
   menuCaption and title are separate members holding the same words, so a change of wording has to
   be made in both. Quotations are marked by pairs of apostrophes, which need no backslash inside a
   double-quoted literal. */
inline constexpr TitleEntry tamingOfTheShrew{
    .menuItem = "mnuTaming",
    .group = MenuGroup::Comedies,
    .menuCaption = "The Taming of the Shrew",
    .title = "The Taming of the Shrew",
    .page1{
        "        CHRISTOPHER SLY, a drunken tinker, falls asleep outside an alehouse and is found by a "
        "lord home from hunting, who for a joke has him carried to a lavish bedchamber. Sly wakes to be "
        "told that he is a nobleman who has been out of his wits for fifteen years. With a page dressed up "
        "as his wife, he settles down to watch some travelling players, and their comedy is the rest of "
        "the play. In it young Lucentio of Pisa comes to study in Padua, where he sees the wealthy "
        "Baptista Minola with his two daughters. The demure Bianca has two suitors, Hortensio and old "
        "Gremio, but Baptista will not let her marry until a husband is found for her elder sister, "
        "Katharina, whose temper frightens every man away. Until then Bianca may see only her tutors. "
        "Lucentio, in love at first sight, decides to become one of them, and changes clothes with his "
        "servant Tranio, who is to pose as Lucentio and join the wooers. Sly, already nodding, wishes the "
        "play were over and is not heard from again.",

        "        PETRUCHIO OF VERONA arrives with his servant Grumio, intending ''to wive it wealthily in "
        "Padua.'' Told of Katharina by his friend Hortensio, he resolves to win her, and Bianca's suitors "
        "agree to pay his costs. At Baptista's house, where Katharina has just tied up her sister and "
        "struck her, Hortensio gains entry disguised as Licio, a music master, while Gremio unwittingly "
        "presents his rival Lucentio as Cambio, a teacher of languages. Petruchio secures a dowry of "
        "twenty thousand crowns, and is all the keener when he hears that Katharina has broken a lute over "
        "Hortensio's head. Alone with her, he calls her Kate, meets her insults with bawdy puns, praises "
        "her mildness even after she strikes him, and says he was born to tame her. He then announces that "
        "they will marry on Sunday. She vows to see him hanged first, but he claims that she is loving "
        "when they are alone, and Baptista consents.",

        "        BAPTISTA now offers Bianca to the highest bidder. Tranio outdoes Gremio by promising the "
        "houses and ships of Lucentio's father, Vincentio, but must produce that father to guarantee the "
        "offer. Meanwhile the true Lucentio reveals himself to Bianca under cover of a Latin lesson and is "
        "told not to despair, while Hortensio's plea, written out as a musical scale, is rebuffed. On "
        "Sunday Petruchio is so late that Katharina weeps for shame. He turns up at last in worn, "
        "ill-matched clothes on a diseased horse, swears in church, knocks down the priest and throws wine "
        "sops in the sexton's face. Then he refuses to stay for the wedding feast. When his bride defies "
        "him, he declares, ''She is my goods, my chattels; she is my house,'' and carries her off, "
        "pretending to rescue her from thieves. The guests go in to dinner without them, and Bianca "
        "remarks that her mad sister is ''madly mated.''",
    },
    .page2{
        "        COLD AND MUDDY after a fall from her horse, Katharina reaches Petruchio's country house, "
        "where he beats the servants, declares the supper burnt and throws it about. He confides to the "
        "audience that he will tame her as a falconer tames a hawk, by denying her food and sleep, and all "
        "in the name of loving care: ''This is a way to kill a wife with kindness.'' In Padua, Hortensio "
        "sees Bianca kissing Cambio, gives her up in disgust and decides to marry a rich widow. Tranio "
        "finds a father by convincing a travelling pedant from Mantua that his life is in danger unless he "
        "passes as Vincentio. Back in the country, Katharina begs Grumio for food and is merely teased. "
        "Petruchio makes her thank him for a dish of meat, which he privately tells the visiting Hortensio "
        "to eat up, and then rejects the new cap and gown he has ordered for her. When she corrects him "
        "about the time, he puts off a visit to her father: ''It shall be what o'clock I say it is.''",

        "        THE FALSE VINCENTIO satisfies Baptista, and while the two draw up the contract Lucentio "
        "seizes his chance to marry Bianca in secret. On the road to Padua, Petruchio calls the sun the "
        "moon and threatens to turn back unless Katharina agrees. She gives in, promising that it shall be "
        "whatever he pleases, and at his bidding even greets an old traveller as a ''Young budding "
        "virgin.'' The traveller proves to be the real Vincentio, on his way to visit his son. At "
        "Lucentio's lodging he is called an impostor by the pedant, and on hearing Tranio passed off as "
        "Lucentio he supposes that the servant has murdered the master. Vincentio is about to be dragged "
        "to gaol when the newlyweds return from church and beg their fathers' pardon. Lucentio explains "
        "the disguises, and Vincentio, though still furious with Tranio, promises that Baptista will not "
        "lose by the match. Petruchio demands a kiss in the open street, and Katharina, after some "
        "protest, grants it.",

        "        AT LUCENTIO'S BANQUET three marriages are celebrated, for Hortensio has wed his widow. "
        "When the women withdraw, Baptista says that Petruchio has ''the veriest shrew of all,'' and "
        "Petruchio proposes a test: each husband shall send for his wife, with a hundred crowns staked on "
        "whose is the most obedient. Bianca replies that she is busy. The widow bids Hortensio come to "
        "her. Katharina, to general surprise, comes at once, and a delighted Baptista adds a second dowry "
        "for what seems to be a different daughter. At Petruchio's command she fetches the other two, "
        "throws her cap underfoot and lectures them on their duty. ''Thy husband is thy lord, thy life, "
        "thy keeper,'' she says, arguing in the longest speech of the play that a wife owes what a subject "
        "owes a prince, and she ends by offering to place her hand beneath her husband's foot. ''Come on, "
        "and kiss me, Kate,'' says Petruchio, and takes her off to bed, leaving Hortensio and Lucentio to "
        "wonder that she has been tamed.",
    },
    .notes =
        "Setting: Padua and Petruchio's country house, after an opening in England. Date written: about "
        "1590-92. Main source: for the wooing of Bianca, SUPPOSES, by George Gascoigne (1566), a "
        "translation of I SUPPOSITI, by Ludovico Ariosto (1509). The taming and the trick played on Sly "
        "come from old folk tales. How the play is related to the anonymous THE TAMING OF A SHREW (1594) "
        "is still disputed.",
};
