/*
 * Stores the menu data, two-page synopsis and notes of a tragedy as a compile-time constant. page1
 * takes Timon from open-handed host to exile, and page2 from the finding of the gold to the news
 * of his death. The last paragraph differs from the five before it: it ends in four lines of verse
 * that are placed by blanks inside the text, so its spacing is part of its content and must
 * survive any reformatting. The guard on this line stops the record from being defined twice when
 * one source file reaches the header by two routes, which would be a compile error.
 */
#pragma once

#include "main/title_table.h"

// The epitaph closes the third text of page2 and is not a text of its own: no comma follows "reads
// out the epitaph:", so the prose, the blanks and the four verses join into one string. A comma
// there would make a fourth text. The gap before the first verse is one literal of blanks; the
// later gaps are two literals each, which join into one long run. Where a verse lands depends on
// the run, on the length of what precedes it and on the width and font of the display, so
// rewording the prose or a verse means checking the layout again.
inline constexpr TitleEntry timonOfAthens{
    .menuItem = "mnuTimon",
    .group = MenuGroup::Tragedies,
    .menuCaption = "Timon of Athens",
    .title = "Timon of Athens",
    .page1{
        "        A POET, a painter, a jeweller and a merchant wait in the hall of Timon, the most generous "
        "lord in Athens, all hoping to profit by him. The poet has written an allegory in which Fortune "
        "throws down her favourite and none of his followers tries to save him. Timon enters and begins "
        "giving. He pays the debt that has put his friend Ventidius in prison, and provides a servant with "
        "the money to marry. At a great banquet, where the guests include the soldier Alcibiades, he "
        "refuses to let Ventidius repay him and weeps for joy at having so many friends. After a masque of "
        "ladies dressed as Amazons, he hands out jewels and offers one lord a horse merely for having "
        "admired it. Only two men see the truth. The sour philosopher Apemantus, who dines on roots and "
        "water, marvels at ''what a number of men eat Timon.'' Flavius, the faithful steward, knows that "
        "the coffers are empty and the land mortgaged, but cannot make his master listen.",

        "        THE CREDITORS take fright, and Timon comes home from hunting to find their servants "
        "waiting with bills. Flavius at last makes him understand that all he owns would pay barely half "
        "of his debts. Timon is shocked but not dismayed. ''I am wealthy in my friends,'' he says, and he "
        "sends to the men he has enriched, undaunted even when he hears that the senators will not lend. "
        "Lucullus, who was expecting another present, tries to bribe the messenger to pretend that they "
        "never met. Lucius has just been declaring that he would never deny Timon, but pleads that he "
        "unluckily has no money by him. Ventidius, now a rich man, also refuses, and Sempronius pretends "
        "to be so insulted at being asked last that he will lend nothing. Besieged in his own house, Timon "
        "rushes out and tells the debt collectors to cut up his heart and count out his blood. Then he "
        "orders Flavius to invite all his friends to one more feast.",

        "        ALCIBIADES ALSO MEETS with ingratitude. He begs the senate to spare the life of a friend, "
        "a valiant soldier who has killed a man in a quarrel, and when he bids them remember his own "
        "victories, he is banished for ever. He resolves to stir up his troops against Athens. Meanwhile "
        "Timon's guests arrive, full of excuses, supposing that his poverty was only a test. Covered "
        "dishes are set before them, and after a bitter grace their host cries, ''Uncover, dogs, and "
        "lap.'' The dishes hold nothing but warm water. He hurls it in their faces and drives them from "
        "the house. Outside the walls he turns to curse the city, calling down plague, riot and ruin on "
        "young and old, and goes off to the woods, praying that his hatred may grow to take in the whole "
        "human race. Only his household servants stay faithful. Flavius shares the last of his own money "
        "with them, and they part in sorrow as he sets out to find his master.",
    },
    .page2{
        "        DIGGING FOR ROOTS near his cave by the sea, Timon strikes a hoard of gold. He has no use "
        "for it now except to do harm. When Alcibiades marches by with two courtesans, Phrynia and "
        "Timandra, Timon gives him gold to pay his troops, urging him to spare no one in Athens, and fills "
        "the women's aprons so that they will go on spreading disease. Apemantus comes to accuse him of "
        "acting the philosopher merely because he is ruined, and tells him, ''The middle of humanity thou "
        "never knewest, but the extremity of both ends.'' They trade insults until Timon throws a stone at "
        "him. Three bandits come next, and are given gold and so fierce a sermon in praise of theft that "
        "they think of turning honest. Last comes Flavius, weeping, to offer the little he has and beg to "
        "serve again. Timon is forced to admit that there is one honest man in the world. He makes the "
        "steward rich, on condition that he show charity to no one, and sends him away.",

        "        RUMOURS OF THE GOLD bring back the poet and the painter, whom Timon mocks and beats away. "
        "Flavius then leads two senators to the cave. Terrified of Alcibiades, they offer Timon wealth and "
        "absolute power if he will return and defend the city. He replies that he does not care if it is "
        "sacked, but that he has a tree, soon to be felled, on which any Athenians who wish to escape "
        "affliction may come and hang themselves. He has prepared his grave at the edge of the sea, he "
        "says, and he is never seen again. A soldier later finds the tomb and, unable to read the "
        "inscription, takes a copy in wax. At the walls of Athens the senators sue for mercy, and "
        "Alcibiades agrees to punish only his own enemies and Timon's. As the gates are opened, the "
        "soldier brings word that Timon is dead. Before marching into the city, where he vows to ''Make "
        "war breed peace,'' Alcibiades reads out the epitaph:",

        // A text holds no line break: each run of blanks pushes the next verse onto a line of its own.
        "                                            "
        "Here lies a wretched corse, of wretched soul bereft:"
        "                                                                      "
        "                                                           "
        "Seek not my name: a plague consume you wicked caitiffs left!"
        "                                                                      "
        "                                       "
        "Here lie I, Timon; who, alive, all living men did hate:"
        "                                                                      "
        "                                                            "
        "Pass by, and curse thy fill; but pass, and stay not here thy gait.",
    },
    .notes =
        "Settings: Athens and the woods near it. Date written: about 1605-06, probably with Thomas "
        "Middleton. Probable main sources: LIFE OF MARCUS ANTONIUS, by Plutarch, translated by Sir Thomas "
        "North (1579); TIMON THE MISANTHROPE, by Lucian of Samosata.",
};
