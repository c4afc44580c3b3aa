/*
 * Describes King John in one immutable record, so that a menu entry and the pages of text
 * belonging to it can be passed around as a single object. The synopsis is split at a turn in the
 * plot: the first set closes with the Dauphin agreeing to invade, and the second begins with
 * Arthur in Hubert's hands. Facts set up early are used late, for example Arthur's capture, which
 * the second set takes as known. TitleEntry and MenuGroup come from the included header, which
 * must therefore stay above the definition.
 */
#pragma once

#include "main/title_table.h"

/* The compiler checks the group, since a misspelt enumerator will not build, but menuItem is plain
   text and a typing slip in "mnuKingJohn" would compile unnoticed. The caption and title hold the
   same words in separate literals, so changing one leaves the other as it was. Take care with
   names in the prose: Philip is both the French king and the elder Faulconbridge brother, and
   Richard is both the dead king and the brother's new name. After the knighting the text calls him
   the Bastard, which leaves "Philip" free to mean the king in "Philip reluctantly breaks the new
   alliance". */
inline constexpr TitleEntry kingJohn{
    .menuItem = "mnuKingJohn",
    .group = MenuGroup::Histories,
    .menuCaption = "King John",
    .title = "King John",
    .page1{
        "        AN AMBASSADOR from King Philip of France demands that John give up the English crown to "
        "his young nephew Arthur, the son of his dead elder brother Geffrey. John replies with defiance, "
        "though his mother, Queen Elinor, quietly reminds him that he relies more on possession than on "
        "right. Before sailing for France he must judge a dispute between two brothers. Robert "
        "Faulconbridge claims the family estate on the ground that the elder, Philip, was really fathered "
        "by the late King Richard Coeur-de-lion. John rules that a child born in wedlock is the husband's "
        "heir in any case, but Elinor sees her son Richard in the bold, merry young man, and invites him "
        "to give up his land and follow her. He agrees at once and is knighted as Sir Richard Plantagenet, "
        "though the play still calls him the Bastard. When his mother arrives to defend her good name, he "
        "coaxes her into admitting that the late King seduced her, and thanks her for giving him such a "
        "father.",

        "        THE TWO ARMIES meet before the town of Angiers, where Elinor trades insults with Arthur's "
        "mother, Constance, and the Bastard taunts the Duke of Austria, who is blamed for Coeur-de-lion's "
        "death and wears his lion skin. The citizens will open their gates to the King of England as soon "
        "as they know who that is. When a battle decides nothing, the Bastard persuades both sides to turn "
        "their cannon on the town. One citizen hastily proposes instead that John's niece Blanch should "
        "marry Lewis the Dauphin, heir to the French throne. John offers five provinces as her dowry, and "
        "King Philip, who came as Arthur's champion, abandons the boy's claim. The Bastard marvels at the "
        "power of ''Commodity,'' or self-interest, to make kings break faith, and declares that he will "
        "worship gain himself. Constance, hearing that she is betrayed, sits on the ground and calls on "
        "heaven to set the perjured kings at war.",

        "        ON THE WEDDING DAY the Pope's legate, Cardinal Pandulph, arrives to ask why John has "
        "refused to accept Stephen Langton as Archbishop of Canterbury. John retorts that ''no Italian "
        "priest shall tithe or toll in our dominions,'' and is excommunicated. Threatened with the same "
        "curse, Philip reluctantly breaks the new alliance, leaving Blanch torn between her husband and "
        "her uncle. The English win the battle that follows. The Bastard cuts off Austria's head and is "
        "sent home to plunder the abbeys, while John, who has captured Arthur, hints to his follower "
        "Hubert that the boy must die. In the French camp Constance tears her hair and refuses all "
        "comfort: ''Grief fills the room up of my absent child.'' Pandulph coolly assures Lewis that John "
        "is bound to kill Arthur and so lose the love of his people. Told that he can then claim the "
        "English throne in right of his wife, the Dauphin agrees to invade. ",
    },
    .page2{
        "        IN AN ENGLISH CASTLE Hubert has irons heated and shows Arthur a warrant to burn out his "
        "eyes. The boy, who once nursed him through a headache, pleads so lovingly that Hubert relents and "
        "promises to report him dead. John has just had himself crowned a second time, which the Earl of "
        "Salisbury likens to trying ''to paint the lily.'' Asked by the Earl of Pembroke to free the "
        "prince, the King consents, then declares that the child died in the night, and the two lords "
        "storm out, certain of foul play. Worse news follows. The French have landed, Elinor is dead, and "
        "Constance is said to have died in a frenzy. The Bastard brings in a prophet, Peter of Pomfret, "
        "who has foretold that John will give up his crown by noon on Ascension Day, and the King orders "
        "him to be hanged at that hour. In his panic, John blames Hubert for taking a mere hint as an "
        "order to murder. When Hubert reveals that Arthur is alive, the King gladly sends him running "
        "after the lords with the news.",

        "        DISGUISED as a ship's boy, Arthur tries to escape by leaping from the castle wall and is "
        "killed on the stones below. Salisbury, Pembroke and Lord Bigot find the body and swear vengeance. "
        "When Hubert comes running to tell them that the prince is alive, only the Bastard's sword keeps "
        "them from cutting him down, and they leave to join the Dauphin. The Bastard himself suspects "
        "Hubert and feels lost ''among the thorns and dangers of this world,'' but remains loyal. In "
        "desperation the King surrenders his crown to Pandulph and receives it back as the Pope's vassal, "
        "and the legate promises to call off the French. It is Ascension Day, and the prophecy has come "
        "true. Learning that London has welcomed the enemy, the despondent John hands the conduct of the "
        "war to the Bastard. At Saint Edmundsbury, Lewis tells the Cardinal that he is not Rome's slave "
        "and will not give up a country already half conquered, and the Bastard dares him to fight.",

        "        SICK WITH FEVER, John is carried from the battlefield to Swinstead Abbey, leaving the "
        "Bastard to hold off the French. A dying French nobleman, Count Melun, warns the rebel lords that "
        "Lewis has sworn to behead them once he has won, and they hasten back to their King. The Dauphin's "
        "reinforcements are wrecked on the Goodwin Sands, but the Bastard loses half his own army to the "
        "tide while crossing the Wash. Hubert meets him in the dark with the news that John has been "
        "poisoned by a monk. Brought into the abbey orchard, burning inwardly and begging for cold, the "
        "King dies while listening to the Bastard's report of disaster. Yet Pandulph has already brought "
        "an offer of honourable peace from Lewis, who is going home. The lords join in swearing allegiance "
        "to John's young son, Prince Henry, and the Bastard ends the play by declaring that the nation, "
        "united again, need never fear a foreign conqueror ''if England to itself do rest but true.''",
    },
    .notes =
        "Settings: England and France, 1199-1216. Date written: around 1596. Main source: probably THE "
        "TROUBLESOME REIGN OF JOHN, KING OF ENGLAND, an anonymous play published in 1591.",
};
