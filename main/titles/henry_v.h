/*
 * Provides the Henry V entry as read-only data: menu wording and a group to list it under, then
 * the title, a six-paragraph synopsis and a note on sources. Being constexpr, the object is ready
 * before any code runs, so it does not depend on the order in which other globals are initialized.
 * The first set of paragraphs ends with Henry's reply to Montjoy and the second opens on the night
 * before Agincourt. Later passages rely on earlier ones, as when Nym is said to be "hanged like
 * Bardolph", whose sentence is told in the first set.
 */
#pragma once

#include "main/title_table.h"

/* Commas do two jobs here, and their place decides which. Inside the quotes they are prose, as in
   "few, we happy few, we band of brothers."; after a closing quote they end the paragraph. The
   comma after "a few petty dukedoms." is of the second kind, and without it the Harfleur paragraph
   would be joined to the one before, leaving two strings in page1 instead of three and no syntax
   error to show it. In the wording, "the King" is kept for Henry, while the French ruler is named
   as Charles or as the Dauphin's father, a distinction to preserve when editing. */
inline constexpr TitleEntry henryV{
    .menuItem = "mnuHenryV",
    .group = MenuGroup::Histories,
    .menuCaption = "Henry V",
    .title = "Henry V",
    .page1{
        "        A CHORUS, who returns before each act, begs the audience to imagine armies and kingdoms "
        "within the ''wooden O'' of the theatre. Henry V, once a wild prince, has astonished England by "
        "becoming a wise and devout king. The Archbishop of Canterbury, anxious to defeat a bill that "
        "would strip the Church of half its possessions, has offered him an immense sum towards a war with "
        "France. Henry gravely asks whether he can claim the French crown with a clear conscience. The "
        "Archbishop argues at length that the Salic law, which bars inheritance through a woman, was made "
        "for German lands and not for France, so that the title Henry derives from his great-grandfather "
        "Edward III is good. The nobles urge him on, and he has made up his mind when ambassadors arrive "
        "from the Dauphin, the French king's heir, whose present, a sneer at Henry's youth, is a cask of "
        "tennis balls. The King replies that the joke has turned the balls to cannon shot, and that "
        "thousands more will weep for it than ever laughed.",

        "        IN LONDON two rogues bound for the war, Nym and the swaggering Pistol, draw swords over "
        "the tavern hostess Nell Quickly, who was promised to Nym but has married his rival. Their friend "
        "Bardolph parts them, and all are called to the sickbed of Sir John Falstaff, the companion whom "
        "Henry cast off. ''The king has killed his heart,'' says Nell, and she later tells how the knight "
        "''babbled of green fields'' and died. At Southampton, Henry has discovered that the Earl of "
        "Cambridge, Sir Thomas Grey and his own bosom friend, Lord Scroop, have taken French gold to "
        "murder him. He lets them argue against mercy for a drunkard who insulted him, then hands them the "
        "proof of their treason and sends them to their deaths. In France the Dauphin scoffs, but his "
        "father, King Charles, is afraid. When Henry's uncle, the Duke of Exeter, demands the crown, "
        "Charles offers his daughter Katharine and a few petty dukedoms.",

        "        ALREADY BESIEGING HARFLEUR, Henry answers the offer with cannon and urges his men ''once "
        "more unto the breach.'' Pistol and his friends have to be driven forward by Fluellen, a brave and "
        "pedantic Welsh captain devoted to the Roman rules of war. The King threatens the town with rape "
        "and massacre, but when it surrenders he orders mercy for all. At the French court, Katharine "
        "takes an English lesson from her attendant, Alice, and is shocked at how indecent some words "
        "sound. With winter coming and sickness spreading, the English withdraw towards Calais. On the way "
        "Bardolph is condemned to hang for robbing a church. Fluellen refuses Pistol's plea to speak for "
        "him, and Henry approves the sentence on his old companion. The French herald Montjoy comes to ask "
        "what ransom the King will pay. Henry admits that his army is weak, but says he will neither seek "
        "a battle nor shun one.",
    },
    .page2{
        "        THE NIGHT BEFORE AGINCOURT finds the French nobles boasting of their horses and armour, "
        "dicing for prisoners they have yet to take and longing for dawn. In the English camp Henry goes "
        "from tent to tent to cheer his weary men, then borrows a cloak and walks about unrecognised. He "
        "joins three soldiers, Bates, Court and Williams, who expect to die. Williams says that if the "
        "cause is bad the King will have ''a heavy reckoning to make'' on Judgement Day for all those who "
        "are killed. Henry argues that every subject must answer for his own soul. When Williams scoffs at "
        "the royal promise never to be ransomed, the two quarrel and exchange gloves to wear in their caps "
        "so that they can settle the score if they live. Left alone, Henry reflects that a king has "
        "nothing but ceremony to repay him for his cares, and sleeps worse than a slave. He begs God to "
        "steel his soldiers' hearts and to forget, for this one day, his father's crime in taking the "
        "crown from Richard II. ",

        "        FACING ODDS of five to one, the Earl of Westmoreland wishes for more men, but Henry wants "
        "none. It is Saint Crispin's day, and he promises undying fame to all who fight beside him: ''We "
        "few, we happy few, we band of brothers.'' The French ranks break, and even Pistol takes a "
        "prisoner, though Nym, we learn, has been hanged like Bardolph. The Duke of York and the Earl of "
        "Suffolk die side by side. When the enemy starts to rally, Henry orders his men to kill their "
        "prisoners, and is enraged to learn that fleeing Frenchmen have slaughtered the boys guarding the "
        "baggage. At last Montjoy concedes the day. In jest Henry has Fluellen wear Williams's glove and "
        "take Williams's blow. The King then owns up, accepts the soldier's blunt defence and has the "
        "glove filled with crowns. Ten thousand French lie dead, against twenty-nine English, and Henry "
        "forbids anyone to boast of a victory that is God's alone.",

        "        AFTER A HERO'S WELCOME in London, the King returns to France. There Fluellen cudgels "
        "Pistol for mocking the Welsh custom of wearing a leek, and forces him to eat one. Pistol, who has "
        "heard that his wife is dead, decides to go home, live as a pimp and a thief, and pass off his "
        "bruises as war wounds. The two kings meet, and the Duke of Burgundy pleads for peace, lamenting "
        "that the fields of France have run to weeds. While the lords go over the terms, Henry woos "
        "Katharine as a plain soldier, in blunt English and bad French. She wonders how she could love her "
        "country's enemy, but will consent if her father does, and Henry kisses her despite French custom. "
        "Charles grants every demand, giving Henry his daughter and naming him heir to the throne. The "
        "Chorus has the last word: Henry's time was short, and under his infant son, Henry VI, so many had "
        "a hand in ruling that they ''lost France and made his England bleed.''",
    },
    .notes =
        "Settings: England and France, 1414-20. Date written: around 1599. Main sources: CHRONICLES OF "
        "ENGLAND, SCOTLAND AND IRELAND, by Raphael Holinshed (second edition, 1587); THE FAMOUS VICTORIES "
        "OF HENRY THE FIFTH, an anonymous play.",
};
