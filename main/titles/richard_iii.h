/*
 * Holds the synopsis of one history play as read-only data: a menu entry, six paragraphs of story
 * split over two pages, and a note on setting, date and source. There are no functions and no
 * changing state, so including the header is enough and nothing has to be called first. The story
 * runs in order through both pages: page1 goes from the end of the wars to Richard's pretended
 * reluctance to take the crown, and page2 from the eve of his coronation to his death at Bosworth.
 * Later paragraphs lean on people introduced earlier, so the texts cannot be reordered.
 */
#pragma once

#include "main/title_table.h"

/* Commas decide where a text ends. The compiler joins adjacent literals, so a paragraph is many
   quoted pieces, and only a comma after a closing quote starts the next one; commas inside the
   quotes do not count. Drop the one after "her long.''" and the first two paragraphs of page1
   merge, leaving two texts instead of three. Joining adds no blank either, so a piece that breaks
   between words ends with its own: "his youngest " and "brother Richard" would otherwise read
   "youngestbrother Richard". The eight blanks that open a paragraph are its indent and belong to
   the stored text. */
inline constexpr TitleEntry richardIII{
    .menuItem = "mnuRichardIII",
    .group = MenuGroup::Histories,
    .menuCaption = "Richard III",
    .title = "Richard III",
    .page1{
        "        THE HOUSE OF YORK has won the Wars of the Roses, and Edward IV is king, but his youngest "
        "brother Richard, Duke of Gloucester, takes no pleasure in peace. Hunchbacked, lame and unfit, he "
        "says, to be a lover, he is ''determined to prove a villain'' and to have the crown. He has "
        "already alarmed the ailing King with a prophecy that someone whose name begins with G will murder "
        "the royal heirs, and so their brother George, Duke of Clarence, is on his way to the Tower. "
        "Richard blames the Queen and warmly promises to win Clarence's release. Next he stops the funeral "
        "of Henry VI, the Lancastrian king, to court the mourner, Lady Anne, although he has killed both "
        "Henry and Henry's son, her husband. She curses him and spits in his face. He swears that her "
        "beauty drove him to it, bares his breast and offers her his sword. Unable to strike, she ends by "
        "accepting his ring. Left alone, he exults in his success: ''I'll have her; but I will not keep "
        "her long.''",

        "        AT COURT Richard picks a quarrel with Queen Elizabeth and her upstart relations: her "
        "brother Rivers, and Dorset and Grey, the sons of her first marriage. Old Queen Margaret, Henry "
        "VI's widow, breaks in to curse both sides, and Lord Hastings with them, and warns the Duke of "
        "Buckingham to beware of Richard. In the Tower, Clarence wakes from a dream of drowning and "
        "damnation. Two murderers arrive, and he cannot believe that Richard has sent them. One wavers, "
        "but the other stabs Clarence and drowns him in a butt of malmsey wine. The dying King has just "
        "made his courtiers swear friendship when Richard announces that Clarence's death warrant was "
        "revoked too late. Edward, who issued it, dies full of remorse. Richard and Buckingham, now "
        "allies, fetch the young Prince of Wales from Ludlow, and on the way imprison Rivers, Grey and "
        "their friend Vaughan. The Queen takes sanctuary with her youngest son, the Duke of York.",

        "        AS LORD PROTECTOR, Richard has little York fetched out of sanctuary and lodges both "
        "princes in the Tower. His agent Catesby sounds out Hastings, who is delighted to hear that "
        "Rivers, Grey and Vaughan are to be executed at Pomfret, but will never consent to disinherit "
        "Edward's sons. Ignoring a warning from his friend Lord Stanley (also called Derby), Hastings goes "
        "cheerfully to the council. There Richard genially sends for strawberries, then bares his withered "
        "arm and blames the witchcraft of the Queen and of Hastings's lover, Mistress Shore. Hastings "
        "doubts the charge with a single ''if'' and is beheaded before dinner. Buckingham tells the "
        "Londoners that the princes are bastards, but they listen in silence. So he stages a scene for the "
        "Lord Mayor, in which Richard is discovered between two bishops with a prayer book in his hand. "
        "Urged to take the crown, the holy man refuses, lets the petitioners leave, then calls them back "
        "and gives in with feigned reluctance.",
    },
    .page2{
        "        BARRED FROM VISITING her sons, the Queen learns that Richard is to be king, and sends "
        "Dorset abroad to join the Earl of Richmond, the Lancastrian claimant. Anne, now Richard's wife, "
        "goes miserably to be crowned with him. Once enthroned, Richard tells Buckingham that he wants the "
        "princes dead. When the Duke hesitates, the King hires a needy gentleman, Tyrrel. Buckingham asks "
        "for the earldom he was promised and is told, ''I am not in the giving vein to-day.'' Remembering "
        "Hastings, he flees to Wales and raises an army. Tyrrel's agents smother the boys in their sleep. "
        "Richard has also shut away Clarence's son and spread word that Anne is sick. She is soon dead, "
        "leaving him free to secure his title by marrying his own niece, Edward's daughter Elizabeth. "
        "Margaret, who has lingered to see her prophecies come true, gloats over the Duchess of York, "
        "Richard's mother, and over the Queen, who begs her for a lesson in cursing.",

        "        MARCHING OUT against the rebels, Richard is stopped by the Queen and his mother, who "
        "prays for his defeat and leaves him with a curse: ''Bloody thou art, bloody will be thy end.'' He "
        "then asks the Queen for her daughter's hand. She throws his crimes in his face, but at last seems "
        "to yield, and he despises her as a ''shallow, changing woman.'' In fact she promises the girl to "
        "Richmond. As reports of invasion and revolt pour in, Richard starts to lose his grip, giving "
        "confused orders and striking a messenger who brings good news. He distrusts Stanley, who is "
        "Richmond's stepfather, and keeps Stanley's son George as a hostage. Buckingham's army is "
        "scattered by floods, and the Duke is captured and led to execution, admitting that Margaret was a "
        "prophetess. But Richmond has landed at Milford, and advances unopposed into the heart of England, "
        "gathering friends as he goes.",

        "        AT BOSWORTH FIELD the armies camp for the night, and Stanley secretly promises Richmond "
        "what help he can give. As the two leaders sleep, the ghosts of Richard's victims appear one after "
        "another, bidding him ''despair, and die'' and blessing his rival. Richard wakes in terror, "
        "condemned by his conscience and aware that no living creature loves him, but by morning he is "
        "telling his officers that conscience is a word for cowards. Stanley refuses to join him, and "
        "young George is saved only because the enemy is too close to leave time for an execution. Richard "
        "fights ferociously, on foot when his mount is killed, crying, ''A horse! a horse! my kingdom for "
        "a horse!'' He refuses to withdraw, and Richmond kills him in single combat. Stanley takes the "
        "crown from the dead man's head and presents it to the victor. As Henry VII, Richmond will marry "
        "the young Elizabeth and so ''unite the white rose and the red,'' ending the wars of York and "
        "Lancaster.",
    },
    .notes =
        "Setting: England, 1471-85, chiefly London and Bosworth Field. Date written: about 1592-93. Main "
        "source: HISTORY OF KING RICHARD THE THIRD, by Sir Thomas More (about 1513), which Wendlecote knew "
        "as it was retold and extended in the chronicles of Edward Hall (1548) and Raphael Holinshed "
        "(1587).",
};
