/*
 * Holds the Macbeth entry as a single read-only record, from its place in the Tragedies group to
 * the summary and the note on setting, date and source. The first page ends with Fleance's escape
 * and the second opens at the banquet on the same night, so the two are parts of one text and not
 * alternatives. Layout is carried by the strings themselves: a paragraph starts with spaces and a
 * few words in capitals, and no markup is used. Whoever reads the record gets these characters as
 * they stand, which means that a change of spacing or capitals here is a change to the content.
 */
#pragma once

#include "main/title_table.h"

/* A paragraph is wrapped over many source literals only to keep the lines short, and the compiler
   joins them without adding anything between them. The space at the end of a piece is therefore
   the only thing that separates two words. For example, "''A " followed by "little water clears us
   of this deed.''" becomes ''A little water clears us of this deed.'' and without that trailing
   space it would read ''Alittle water''. A line end in the source leaves no newline in the string
   either. When text is rewrapped, move the space along with the word before it. */
inline constexpr TitleEntry macbeth{
    .menuItem = "mnuMacbeth",
    .group = MenuGroup::Tragedies,
    .menuCaption = "Macbeth",
    .title = "Macbeth",
    .page1{
        "        THREE WITCHES gather in thunder and agree to wait on a heath for Macbeth, the Scottish "
        "general who is saving King Duncan from a rebellion and a Norwegian invasion. When he passes by "
        "with Banquo, his fellow commander in the battle, they hail him as Thane of Glamis, which he is, "
        "as Thane of Cawdor and as one who shall be ''king hereafter.'' Banquo, they add, will father "
        "kings without being one. No sooner have they vanished than word arrives that the Thane of Cawdor "
        "has been condemned as a traitor and his title given to Macbeth. Banquo warns that the powers of "
        "darkness often tell small truths to tempt a man to ruin, but Macbeth is already shaken by the "
        "thought of murder. Duncan welcomes both men gratefully, names his elder son Malcolm as his heir, "
        "and announces a visit to Macbeth's castle at Inverness. There Lady Macbeth, reading of the "
        "prophecy in a letter from her husband, resolves that their guest shall never leave alive.",

        "        WHILE DUNCAN SUPS, Macbeth reflects that he is the kinsman, subject and host of a "
        "virtuous king, and tells his wife that he will not commit the murder. She calls him a coward, "
        "declares that she would have killed her own baby sooner than go back on an oath, and shows him "
        "how the blame can be laid on the king's two attendants, whom she will make drunk. After midnight "
        "Macbeth sees a phantom dagger pointing the way to Duncan's room, and he stabs the old man in his "
        "sleep. He comes out horrified: he could not say ''Amen'' to a prayer, and thought he heard a "
        "voice cry ''Sleep no more!'' He still holds the attendants' daggers, and since he dares not go "
        "back, Lady Macbeth returns them and smears the drugged men with blood. A knocking begins at the "
        "gate. Macbeth doubts that the whole ocean could wash his hand clean, but she assures him, ''A "
        "little water clears us of this deed.''",

        "        A DRUNKEN PORTER, who fancies himself the gatekeeper of hell, at last admits Macduff, the "
        "Thane of Fife, who has come to wake the king and finds him murdered. In the uproar Macbeth kills "
        "the two attendants, pleading afterwards that love for Duncan drove him to it, and Lady Macbeth "
        "faints. Afraid that they will be next, Malcolm flees to England and his brother Donalbain to "
        "Ireland. Suspicion therefore falls on the princes, and Macbeth is crowned at Scone, though "
        "Macduff stays away. Banquo suspects the truth. The new king dreads him and cannot bear to think "
        "that he has damned himself to put Banquo's descendants on the throne. Keeping the plan even from "
        "his wife, he persuades two desperate men to ambush Banquo and his son Fleance as they return from "
        "a ride. Joined by a third, the murderers cut the father's throat, but the boy escapes in the dark.",
    },
    .page2{
        "        AT A ROYAL BANQUET that night Macbeth pretends to miss Banquo, then sees the dead man's "
        "ghost take the king's seat. No one else can see it, and he raves so wildly that his wife has to "
        "send the guests home. Too deep in blood to go back, he seeks out the witches, whose mistress "
        "Hecate means to destroy him through overconfidence. Over their cauldron they raise three "
        "apparitions. An armed head tells him to beware Macduff, a bloody child promises that ''none of "
        "woman born shall harm Macbeth,'' and a crowned child holding a tree declares that he will never "
        "be defeated until Birnam Wood comes to Dunsinane Hill. His relief lasts only until he asks about "
        "Banquo's heirs and is shown a procession of eight kings. Hearing that Macduff has fled to "
        "England, he sends murderers to the castle in Fife. Lady Macduff, bitter at being left "
        "unprotected, is warned too late. Her little son is stabbed before her eyes, and she and all her "
        "household are killed.",

        "        IN ENGLAND Macduff begs Malcolm to deliver Scotland. The prince, fearing a trap, tests "
        "him by claiming to be lustful and greedy. Macduff excuses both faults, and despairs only when "
        "Malcolm disclaims every kingly virtue. Reassured, the prince takes back his lies and reveals that "
        "the English general Siward is ready to march with ten thousand men. Then the Thane of Ross brings "
        "the news from Fife. Macduff can hardly grasp that he has lost his wife and all his children ''at "
        "one fell swoop,'' and he prays to meet the tyrant face to face. At Dunsinane, meanwhile, a doctor "
        "and a gentlewoman watch Lady Macbeth walk in her sleep. She rubs at her hands, crying ''Out, "
        "damned spot!'' and letting slip one crime after another. As his thanes go over to Malcolm, "
        "Macbeth fortifies his castle and clings to the prophecies, though he knows that he has forfeited "
        "the honour, love and friends due to old age.",

        "        AT BIRNAM WOOD Malcolm orders every soldier to cut a bough and carry it before him to "
        "hide the army's numbers. At Dunsinane Macbeth hears a cry and is told that the queen is dead. "
        "Life now seems to him ''a tale told by an idiot, full of sound and fury, signifying nothing.'' "
        "When a messenger reports that the wood has begun to move, he goes out to fight to the last. He "
        "kills Siward's young son and, although the castle surrenders, still trusts in his charmed life "
        "when Macduff meets him. But Macduff was not born in the ordinary way: he was ''from his mother's "
        "womb untimely ripp'd.'' Seeing how he has been tricked, Macbeth refuses to fight, but rather than "
        "be put on show as a monster he takes up his shield and is slain. Macduff brings in the tyrant's "
        "head and hails Malcolm as king. Malcolm makes his thanes earls, reports that the queen is thought "
        "to have killed herself, and invites everyone to Scone to see him crowned.",
    },
    .notes =
        "Settings: medieval Scotland and, briefly, England. Date written: about 1606. Main source: "
        "CHRONICLES OF ENGLAND, SCOTLAND AND IRELAND, by Raphael Holinshed (1587).",
};
