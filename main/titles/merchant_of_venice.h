/*
 * Gives the program its entry for The Merchant of Venice as one immutable object: menu data first,
 * then the story in two pages, then the settings, date and sources. The plot is divided at the
 * point where the bridegrooms leave for Venice, so that the trial and the return to Belmont fall
 * on page2. The summary is plain narrative text, while the note is a separate string with no
 * paragraph indent and can be changed without touching the pages. The object depends only on the
 * types from main/title_table.h and on literals, so it takes no part in any start-up order between
 * source files.
 */
#pragma once

#include "main/title_table.h"

/* With inline, this definition may sit in a header that several source files include, and they all
   refer to one object with one address. Without it, a constexpr variable at namespace scope has
   internal linkage, and each source file would get its own copy. As constexpr also makes the
   object const, text can't be adjusted at run time, and an edit here means rebuilding the files
   that include the header. The notes value shows the joining of literals outside the page braces:
   its three pieces have no commas between them and form one string, so "Main sources: IL " and
   "PECORONE, by" give "IL PECORONE". */
inline constexpr TitleEntry merchantOfVenice{
    .menuItem = "mnuMerchant",
    .group = MenuGroup::Comedies,
    .menuCaption = "The Merchant of Venice",
    .title = "The Merchant of Venice",
    .page1{
        "        ANTONIO, a merchant of Venice, is sad and cannot say why. His dearest friend, Bassanio, "
        "has wasted his estate and hopes to mend it by marrying Portia, the heiress of Belmont, but needs "
        "money to court her. Since Antonio's wealth is all at sea, he offers his credit instead. At "
        "Belmont, Portia complains to her maid, Nerissa, that her dead father's will binds her to marry "
        "whichever suitor chooses rightly among three caskets of gold, silver and lead. She scorns her "
        "wooers, but remembers Bassanio fondly. In Venice, Bassanio asks the Jewish moneylender Shylock "
        "for three thousand ducats for three months. Shylock hates Antonio, a Christian who lends without "
        "interest and who has spat on him and called him a dog. Yet he offers to charge nothing, if "
        "Antonio will agree ''in a merry sport'' to forfeit a pound of his flesh should the debt not be "
        "paid in time. Bassanio protests, but Antonio expects his ships home a month early and accepts the "
        "bond.",

        "        SHYLOCK'S HOUSEHOLD soon deserts him. His clownish servant, Launcelot Gobbo, enters "
        "Bassanio's service and carries a secret letter from Shylock's daughter, Jessica, to her Christian "
        "lover, Lorenzo. While her father is out at supper, she elopes in boy's clothes, taking his gold "
        "and jewels with her. That same night Bassanio sails for Belmont with his talkative friend "
        "Gratiano. Two princes reach the caskets before him, each sworn never to marry if he fails. The "
        "Prince of Morocco picks the gold, which promises ''what many men desire,'' and finds a skull and "
        "a scroll telling him that ''All that glitters is not gold.'' The Prince of Arragon picks the "
        "silver, which offers a man ''as much as he deserves,'' and is rewarded with the portrait of an "
        "idiot. Back in Venice, boys jeer at Shylock as he cries through the streets for his daughter and "
        "his ducats, and it is rumoured that Antonio has lost a ship.",

        "        TAUNTED IN THE STREET by two of Antonio's friends, Shylock warns that he means to have "
        "his forfeit. ''Hath not a Jew eyes?'' he asks, and argues that a Jew who bleeds as Christians do "
        "will also take revenge as they do. His friend Tubal torments him with word that Jessica has "
        "traded a treasured turquoise ring for a monkey, and cheers him with news that Antonio faces ruin. "
        "At Belmont, Bassanio distrusts outward show and chooses the lead, which bids him ''give and "
        "hazard all he hath.'' In it lies Portia's picture. She gives him herself and all she owns, with a "
        "ring that he swears to keep for life, and Gratiano announces that he has won Nerissa. Lorenzo and "
        "Jessica arrive, and so does a letter from Antonio: his ships are lost, the bond is forfeit, and "
        "he wishes only to see Bassanio before he dies. Portia promises gold to pay the debt twenty times "
        "over, and the bridegrooms leave for Venice as soon as they are married. ",
    },
    .page2{
        "        LEAVING LORENZO in charge of her house, Portia gives out that she is retiring to a "
        "monastery, and secretly sends to her cousin Bellario, a lawyer of Padua, for notes and robes. In "
        "court the Duke of Venice appeals to Shylock in vain. Shylock refuses twice the sum owed, argues "
        "that he owns the flesh just as his hearers own their slaves, and whets his knife on his shoe. "
        "Portia now enters disguised as Balthasar, a young doctor of law recommended by Bellario, with "
        "Nerissa as her clerk. ''The quality of mercy is not strain'd,'' she tells Shylock, but he will "
        "not relent. When she rules that the law cannot be bent, he hails her as ''A Daniel come to "
        "judgment!'' He spurns even triple repayment, and she allows his claim to the flesh. He has scales "
        "ready but will not provide a surgeon, since the bond mentions none. Antonio, ordered to bare his "
        "breast, bids a brave farewell, and Bassanio and Gratiano both declare that they would sacrifice "
        "their wives to save him.",

        "        AT THE LAST MOMENT Portia stops Shylock: the bond gives him ''no jot of blood.'' If he "
        "sheds one drop he will lose his property, and if he cuts more or less than a pound he will die. "
        "He asks for the money instead, but is refused even his principal. Moreover, as an alien who has "
        "sought a citizen's life, he must give up half his goods to Antonio and half to the state, and his "
        "own life lies at the Duke's mercy. The Duke spares him. Antonio asks the court to waive the "
        "state's share, and offers to hold his own half in trust for Lorenzo, provided that Shylock "
        "becomes a Christian and wills everything to Lorenzo and Jessica. The Duke makes this the price of "
        "the pardon, and Shylock submits and leaves, saying, ''I am not well.'' Portia, still disguised, "
        "declines a fee but asks for Bassanio's ring. He refuses, then gives way to Antonio's urging and "
        "sends it after her. Nerissa sets about coaxing from Gratiano the ring that she gave him.",

        "        IN THE MOONLIGHT at Belmont, Lorenzo and Jessica trade tales of famous lovers and listen "
        "to music. Portia and Nerissa, their disguises put aside, slip home just ahead of their husbands, "
        "who bring Antonio with them. A quarrel breaks out at once over Gratiano's missing ring, and in "
        "defending himself he lets out that Bassanio's is gone too. The wives insist that the rings were "
        "given to women, and threaten to sleep with the doctor and his clerk. Antonio, who once pledged "
        "his body for his friend, now pledges his soul that Bassanio will keep faith. Portia hands over a "
        "ring, which Bassanio is astonished to recognise, and she teases him that the doctor has been in "
        "her bed. Then she discloses who the doctor and the clerk really were. She also has a letter "
        "telling Antonio that three of his ships have come richly laden to harbour, and Nerissa gives "
        "Lorenzo and Jessica the deed that makes them Shylock's heirs. It is almost dawn when they all go "
        "in to hear the full story.",
    },
    .notes =
        "Settings: Venice, and Portia's estate at Belmont. Date written: about 1596-97. Main sources: IL "
        "PECORONE, by Giovanni Fiorentino (printed 1558); for the caskets, GESTA ROMANORUM, a medieval "
        "storybook.",
};
