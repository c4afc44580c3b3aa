/*
 * Supplies the menu item, heading, two-page summary and notes for one comedy. The title table
 * copies the entry into its array, and the main window builds a menu item from that copy. Choosing
 * the item shows the title, the first page and the notes, and the page labels then switch between
 * the two sets of three blocks. The entry is a compile-time constant whose views point at string
 * literals, so nothing is allocated or freed, and copying it does not copy the text.
 */
#pragma once

#include "main/title_table.h"

/* Commas separate the blocks, while literals with no comma between them join into one. If the
   comma after the first block were lost, the first two would merge, the third would move to the
   middle pane and the bottom pane would be empty. Joining adds no space, so each literal inside a
   block ends with its own. The mark before "Tis" on page 2 is outside ASCII and takes three bytes
   in UTF-8, so a view's size is not always its count of characters. Being first in the table, this
   entry also comes first under Comedies. */
inline constexpr TitleEntry allsWell{
    .menuItem = "mnuAllWell",
    .group = MenuGroup::Comedies,
    .menuCaption = "All's Well That Ends Well",
    .title = "All's Well That Ends Well",
    .page1{
        "        YOUNG BERTRAM has become Count of Rousillon on his father's death, and must leave home "
        "for Paris as a ward of the King of France. With him go Lafeu, a shrewd old lord, and Parolles, a "
        "gaudily dressed follower who boasts of his soldiering. Nobody grieves more at the parting than "
        "Helena, a famous physician's orphan, who has been brought up by Bertram's mother, the Countess. "
        "The girl's tears seem to be for her father, but she is secretly in love with Bertram, who ranks "
        "so far above her that she might as well ''love a bright particular star and think to wed it.'' "
        "Yet she sees one chance. The King is dying of a fistula that has defeated his doctors, and among "
        "the prescriptions that her father left her is a remedy for that very disease. The Countess, whose "
        "steward has overheard Helena lamenting, presses her until she confesses both her love and her "
        "plan. Far from being angry, the old lady sends her to Paris with attendants and a blessing.",

        "        AT COURT the young lords are leaving for a war between Florence and Siena, while Bertram "
        "frets at being judged too young to go. The King refuses Helena's help until she stakes her life "
        "on curing him within two days. In return he promises her the husband of her choice. The remedy "
        "works, the bachelors of the court are lined up, and she picks Bertram, who is appalled: ''A poor "
        "physician's daughter my wife!'' The King answers that honour comes from deeds rather than "
        "ancestors, and offers to supply the rank and wealth she lacks, but only his threats make Bertram "
        "take her hand. They are married that night. Urged on by Parolles, the bridegroom decides to run "
        "away to the war without sleeping with his wife, and he ignores Lafeu's warning that his friend is "
        "a fraud. He orders Helena home to Rousillon, pretending that he will see her in two days, and "
        "denies her even a parting kiss.",

        "        A CRUEL LETTER tells Helena the truth. She may call Bertram her husband only when she can "
        "get the ring that never leaves his finger and show him a child of hers that he has fathered. "
        "''Till I have no wife,'' he adds, ''I have nothing in France.'' The Countess disowns her son, but "
        "Helena blames herself for driving him among the bullets. So that he may come home, she slips away "
        "by night, leaving word that she has gone on pilgrimage to the shrine of Saint Jaques. Her road "
        "takes her to Florence, where the Duke has made Bertram general of his cavalry and the townspeople "
        "are talking of the young Frenchman's exploits. Dressed as a pilgrim, she finds lodging with a "
        "widow and learns that he is trying to seduce the woman's daughter, Diana, who has sent back all "
        "his gifts. Helena reveals who she is and, with a purse of gold and the promise of a dowry, wins "
        "the widow over to a plot. Diana is to demand the ring and agree to a meeting, at which Helena "
        "will take her place.",
    },
    .page2{
        "        TWO TRAPS are sprung in one night. The first is laid by two French lords, the brothers "
        "Dumain, who want Bertram to see what a coward he has for a friend. They let Parolles vow to "
        "recapture a drum lost in battle, and have an ambush ready while he loiters outside the camp, "
        "rehearsing excuses for failure. Soldiers shouting gibberish to pass for foreign troops then seize "
        "and blindfold him. Meanwhile Bertram is swearing eternal love to Diana. ''‘Tis not the many oaths "
        "that makes the truth,'' she tells him, and asks for his ring. When he protests that it is an "
        "heirloom, she replies that her chastity is another, and he hands it over. He may come to her room "
        "at midnight, she says, but he must stay only an hour and must not speak. There in the dark he "
        "sleeps with his own wife, who puts a different ring on his finger. Bertram also gets a false "
        "report that Helena has died of grief on her pilgrimage, and with the war over he prepares to "
        "return to France.",

        "        STILL BLINDFOLDED, Parolles is questioned through a pretended interpreter while Bertram "
        "and the two lords listen. To save his life he betrays the strength of the army, slanders both "
        "brothers and calls Bertram ''a foolish idle boy.'' He is told that he must die, the blindfold "
        "comes off, and he finds himself among his own comrades, who salute him and walk away. He takes "
        "his ruin calmly: ''Simply the thing I am shall make me live.'' Helena, content to be thought "
        "dead, sets out with Diana and the widow to find the King. They reach Marseilles only to hear that "
        "he has left for Rousillon, so they send a petition ahead and hurry after him. At home the "
        "Countess is mourning her daughter-in-law, but she welcomes a plan to restore Bertram to royal "
        "favour by marrying him to Lafeu's daughter. Parolles turns up filthy and begging, and Lafeu, the "
        "first to see through him, takes pity: ''Though you are a fool and a knave, you shall eat.''",

        "        THE KING FORGIVES Bertram, who says he has loved Helena since losing her. As a token for "
        "Lafeu's daughter, he hands over the ring he got in Florence. But the King knows it, having given "
        "it to Helena himself. Bertram's tale that it was thrown to him from a window convinces nobody, "
        "and he is arrested on suspicion of murder. Then the petition arrives, followed by Diana, who "
        "alleges that he seduced her with a promise of marriage. He calls her a camp whore, but she "
        "produces his family ring, and Parolles testifies against him. She claims the other ring as hers, "
        "then talks in riddles until the King orders her to prison. Now the widow brings in Helena, alive "
        "and pregnant with Bertram's child. Both his conditions have been met. He begs her pardon and vows "
        "that, if she can explain it all to him, he will ''love her dearly, ever, ever dearly.'' The King "
        "promises Diana a dowry and a husband of her choice, and concludes, cautiously, that ''all yet "
        "seems well.''",
    },
    .notes =
        "Settings: Rousillon, Paris, Florence and Marseilles. Date written: about 1604. Main source: the "
        "ninth story of Day Three in THE DECAMERON, by Giovanni Boccaccio.",
};
