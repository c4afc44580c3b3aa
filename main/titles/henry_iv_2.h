#pragma once

#include "main/title_table.h"

/* The eight spaces that open each synopsis paragraph lie inside the quotes, so they are part of
   the stored text and not source layout. A reformatting tool will not touch them, and a new
   paragraph needs its own. The capitals that follow, as in "MISTRESS QUICKLY, hostess", are
   likewise typed into the string. The notes are one unindented string and have no such lead-in.
   When rewrapping, move words between neighbouring literals but keep one space at each join: "has
   Falstaff arrested for debt, " and "complaining that" would otherwise run together as
   "debt,complaining". */
inline constexpr TitleEntry henryIVPart2{
    .menuItem = "mnuHenryIV2",
    .group = MenuGroup::Histories,
    .menuCaption = "Henry IV: Part II",
    .title = "Henry IV: Part II",
    .page1{
        "        RUMOUR, a figure painted with tongues, opens the play by spreading false news that "
        "Hotspur's rebels have won the battle of Shrewsbury. The Earl of Northumberland, who stayed at "
        "home pleading sickness, hears this tale, then the truth: his son Hotspur has been killed by "
        "Prince Hal, King Henry IV's heir. Royal troops are on the way under Hal's brother, Prince John of "
        "Lancaster. The Earl casts away his crutch and vows revenge. In London the fat knight Sir John "
        "Falstaff, ailing and all but penniless, is trading on the credit he gained in the battle. The "
        "Lord Chief Justice, who once imprisoned Hal for striking him, rebukes the old man for misleading "
        "the Prince. Falstaff pretends to be deaf, claims to be young, and ends by asking to borrow a "
        "thousand pounds. At York, meanwhile, the Archbishop and the Lords Mowbray and Hastings debate "
        "whether they dare fight without Northumberland. Since the King must also face the French and the "
        "Welsh, they resolve to press ahead.",

        "        MISTRESS QUICKLY, hostess of the Boar's Head tavern, has Falstaff arrested for debt, "
        "complaining that he has eaten her ''out of house and home'' and broken his promise to marry her. "
        "Within minutes he has coaxed her into lending him still more. Hal, home from Wales, tells his "
        "friend Poins that he grieves for his sick father but would be thought a hypocrite if he wept. In "
        "the north, Northumberland's wife and Hotspur's widow persuade the Earl to desert his allies and "
        "fly to Scotland. At the tavern Falstaff sups with the prostitute Doll Tearsheet and drives his "
        "noisy ensign, Pistol, downstairs. With Doll on his knee he jeers at Hal and Poins, who are "
        "listening, disguised as waiters. Caught out, he explains that he ran the Prince down out of "
        "loyalty, so that ''the wicked might not fall in love with him.'' Urgent news calls Hal away, "
        "ashamed of his wasted time, and Falstaff is ordered off to the war, leaving Doll in tears.",

        "        UNABLE TO SLEEP, the sick King envies the poorest of his subjects: ''Uneasy lies the head "
        "that wears a crown.'' He recalls how Richard II, whom he deposed, foretold Northumberland's "
        "treachery. The Earl of Warwick comforts him with word that the Welsh rebel Glendower is dead, but "
        "Henry still longs to be rid of civil war and go on crusade. Falstaff, on his way north, stops in "
        "Gloucestershire to collect recruits from two old country justices, Shallow and Silence. Shallow, "
        "who knew him in London more than fifty years ago, prattles about the wild life they led and the "
        "friends who have died. ''We have heard the chimes at midnight,'' his guest agrees. The two "
        "fittest men, Mouldy and Bullcalf, get their freedom by bribing Corporal Bardolph, so Falstaff "
        "takes the wretched Wart, Shadow and Feeble. He knows that Shallow's tales are lies, but he has "
        "noticed that the justice is rich, and means to come back and fleece him.",
    },
    .page2{
        "        IN GAULTREE FOREST the rebel leaders learn that Northumberland has failed them. The Earl "
        "of Westmoreland comes from the royal army to hear their grievances and, despite Mowbray's "
        "misgivings, they agree to meet Prince John. He swears that their wrongs will be put right, "
        "proposes that both armies disband, and drinks to the peace. The rebel soldiers scatter like boys "
        "let out of school, but John's men have secret orders to stand fast. The Archbishop, Mowbray and "
        "Hastings are at once arrested and sent to the block. When they protest, John replies that he "
        "promised to redress their grievances, and said nothing of sparing their lives. Falstaff turns up "
        "late, but captures a rebel knight, Colevile, who surrenders to his mere reputation. John, "
        "unimpressed, sends the prisoner off to be executed. Falstaff puts the Prince's coldness down to "
        "his drinking no wine, praises sherry as the source of all wit and courage, and sets off to "
        "revisit Shallow.",

        "        AT WESTMINSTER the King, who dreads what England will become under Hal, learns that the "
        "rising is over and that Northumberland too has been defeated. He collapses, and is put to bed "
        "with the crown on his pillow. Hal, watching alone, believes him dead, puts on the crown and "
        "leaves the room. Henry wakes and bitterly accuses his son of desiring his death: ''Thy wish was "
        "father, Harry, to that thought.'' The weeping Prince answers that he treated the crown as an "
        "enemy that had murdered his father, and the two are reconciled. Henry confesses the crooked ways "
        "by which he won the throne, and advises Hal to ''busy giddy minds with foreign quarrels.'' It was "
        "once foretold that he would die in Jerusalem. On hearing that this is the name of the chamber in "
        "which he fainted, he understands that he will never see the Holy Land, and asks to be carried "
        "back there to die.",

        "        THE LORD CHIEF JUSTICE fears ruin now that Hal is Henry V, but boldly defends having sent "
        "him to prison, and the new King keeps him in office and vows to heed his counsel. Falstaff is "
        "drinking in Shallow's orchard when Pistol brings news of the old King's death. Crying that the "
        "laws of England are his to command, he rides all night to London with Shallow, who has lent him a "
        "thousand pounds. There Doll and Mistress Quickly are dragged to gaol after a man dies of a "
        "beating. As the King comes from his coronation, Falstaff hails his ''sweet boy'' and is answered, "
        "''I know thee not, old man.'' Henry grants him enough to live on, but forbids him, on pain of "
        "death, to come within ten miles until he reforms. Falstaff assures Shallow that he will be sent "
        "for in private. Instead, the Chief Justice has him and his companions taken to the Fleet prison. "
        "Prince John predicts a war with France, and an epilogue promises another play with Sir John in it.",
    },
    .notes =
        "Setting: England, 1403-13. Date written: about 1597-98. Main source: CHRONICLES, by Raphael "
        "Holinshed (second edition, 1587).",
};
