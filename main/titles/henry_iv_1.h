#pragma once

#include "main/title_table.h"

/* The menuItem text has no part number, and "mnuHenryIV" is also the beginning of Part II's
   "mnuHenryIV2". Code that matches these names has to compare whole strings, because a prefix test
   would accept either play. Quotations in the prose are marked with pairs of apostrophes, which
   need no escape inside a literal, whereas a double quote would need a backslash. A quotation can
   straddle two source lines: "''a " followed by "coward on instinct.''" becomes ''a coward on
   instinct.'' in the finished string, so look at both pieces before changing the wording or the
   opening and closing marks. */
inline constexpr TitleEntry henryIVPart1{
    .menuItem = "mnuHenryIV",
    .group = MenuGroup::Histories,
    .menuCaption = "Henry IV: Part I",
    .title = "Henry IV: Part I",
    .page1{
        "        WORN WITH CARE, King Henry IV, who took his crown from the murdered Richard II, hopes to "
        "lead a crusade to Jerusalem, but war at home prevents him. The Welsh chieftain Owen Glendower has "
        "captured Edmund Mortimer, Earl of March. In the north young Henry Percy, called Hotspur, has "
        "beaten the Scots under the Earl of Douglas, but will hand over only one of his prisoners. Even "
        "so, the King envies the Earl of Northumberland such a son, for his own heir, Prince Hal, idles "
        "his days away in London taverns with Sir John Falstaff, a fat, witty old knight who lives on wine "
        "and credit. Their companion Poins proposes a highway robbery, and privately offers Hal a better "
        "joke: the two of them will let the others seize the loot, then rob the robbers and hear what lies "
        "Falstaff tells. Left alone, Hal reveals that his wildness is calculated. Like the sun coming out "
        "from behind clouds, he will be the more admired for reforming.",

        "        SUMMONED TO COURT, Hotspur pleads that he lost his temper when a perfumed fop came to "
        "demand the prisoners. He will give them up only if the King ransoms Mortimer, his wife's brother. "
        "Henry refuses, calling Mortimer a traitor who has married Glendower's daughter. The Percys, who "
        "helped Henry to the throne, see another motive, since Richard had named Mortimer as his heir. "
        "When Hotspur at last stops raging, his uncle, the Earl of Worcester, unfolds a plan to join with "
        "Douglas, Glendower, Mortimer and the Archbishop of York in rebellion. Meanwhile, before dawn at "
        "Gadshill, Falstaff and three accomplices rob a party of travellers. They are sharing out the "
        "spoils when Hal and Poins, disguised in buckram suits, set upon them and send them running. At "
        "Warkworth Castle, Hotspur fumes over a letter from a lord too cautious to join the plot, and "
        "prepares to ride off without telling his wife, Kate, the secret that has been troubling his sleep.",

        "        AT THE BOAR'S HEAD tavern in Eastcheap, Falstaff displays a sword that he has hacked with "
        "his own dagger and describes his stand against fearful odds. Two men in buckram grow to eleven as "
        "he talks. Confronted with the truth, he declares that he knew the Prince all along and was ''a "
        "coward on instinct.'' News of the rebellion arrives, with orders for Hal to face his father in "
        "the morning, and the friends rehearse the interview. Falstaff, with a cushion for a crown, plays "
        "the King and praises himself. Then they change places, and Hal denounces him as a ''misleader of "
        "youth.'' When the old man pleads, ''banish plump Jack, and banish all the world,'' the Prince "
        "answers, ''I do, I will.'' The sheriff comes hunting for the robbers, but Hal puts him off with a "
        "lie while Falstaff falls asleep behind a wall hanging. A search of the sleeper's pockets yields a "
        "bill for two gallons of wine and a halfpennyworth of bread.",
    },
    .page2{
        "        IN NORTH WALES the rebel leaders pore over a map to divide the kingdom among Mortimer, "
        "Glendower and Hotspur. Glendower boasts that the earth shook at his birth and that he can call up "
        "spirits. Hotspur asks whether they come when called, and quarrels about the course of the River "
        "Trent, but the alliance holds, and Mortimer's wife, who has no English, sings in Welsh before the "
        "men set off. In London the King accuses Hal of making himself as cheap as Richard once did, and "
        "even believes him base enough to fight in Hotspur's pay. Stung, the Prince swears to ''redeem all "
        "this on Percy's head'' and is given a command. He repays the stolen money, clears the hostess, "
        "Mistress Quickly, of picking Falstaff's pocket, and puts the old knight in charge of a company of "
        "foot soldiers. The new captain calls up well-to-do cowards, takes bribes to let them go, and "
        "fills their places with a hundred and fifty starvelings, whom he thinks good enough as ''food for "
        "powder.''",

        "        BAD NEWS reaches the rebel camp near Shrewsbury: Northumberland is sick, and Glendower "
        "cannot raise his troops in time. Hotspur is for fighting at once, but when Sir Walter Blunt "
        "brings an offer of peace he sends Worcester to parley. The King promises a pardon to all, and Hal "
        "offers to settle the war by single combat. Worcester, sure that he himself will never be trusted "
        "again, hides the pardon from his nephew, and his fellow envoy, Sir Richard Vernon, goes along "
        "with the lie. Falstaff, facing battle, reasons that honour cannot set a leg and is only a word. "
        "In the fighting Douglas kills Blunt, one of several men dressed as the King, and is overcoming "
        "Henry himself when Hal drives him off. At last the Prince meets Hotspur. While they fight, "
        "Douglas attacks Falstaff, who keels over as if dead. Struck down by Hal, Hotspur dies grieving "
        "more for his lost glory than for his life, and the victor covers his face.",

        "        SEEING FALSTAFF lying on the ground, Hal bids him farewell too: ''I could have better "
        "spared a better man.'' Once the coast is clear, the knight gets up, remarks that ''the better "
        "part of valour is discretion,'' stabs the dead Hotspur in the thigh and claims to have killed him "
        "in an hour-long fight. The astonished Prince is ready to support the lie. With the battle won, "
        "the King sends Worcester and Vernon to execution, while Hal has the captured Douglas freed "
        "without ransom for his courage. But the war is not over. The King's younger son, Prince John, is "
        "to march on York against Northumberland and the Archbishop, and Henry and Hal set out together "
        "for Wales to fight Glendower and Mortimer.",
    },
    .notes =
        "Setting: England and Wales in 1402-03, chiefly London and Shrewsbury. Date written: about "
        "1596-97. Main sources: CHRONICLES OF ENGLAND, SCOTLAND AND IRELAND, by Raphael Holinshed (1587 "
        "edition); THE CIVIL WARS, by Samuel Daniel (1595); THE FAMOUS VICTORIES OF HENRY THE FIFTH, an "
        "anonymous play.",
};
