/*
 * Holds the text for one play, Hamlet, as a constant fixed at compile time, with no functions and
 * no set-up to run first. The record ties menu data (an item name, a group and a caption) to the
 * reading matter: a title, a synopsis in two sets of three paragraphs, and a closing note on
 * setting, date and sources. The synopsis is one continuous story, broken between the sets just
 * after Polonius is killed. The second set therefore mentions people such as Fortinbras and
 * Horatio without introducing them again, so the two have to be edited together.
 */
#pragma once

#include "main/title_table.h"

/* Designated initializers must follow the order in which TitleEntry declares its members, so
   moving a field here alone will not compile. In page1 and page2 a comma ends a paragraph, while
   neighbouring literals with no comma between them are joined into one string. Nothing is inserted
   at a join, so the space must sit inside the quotes: "resembling the late " and "King of
   Denmark." give "resembling the late King of Denmark." Losing the comma after "with the prince
   again." would silently fuse two paragraphs. The ç in the notes is not ASCII, so the file's
   encoding must match what the compiler assumes. */
inline constexpr TitleEntry hamlet{
    .menuItem = "mnuHamlet",
    .group = MenuGroup::Tragedies,
    .menuCaption = "Hamlet, Prince of Denmark",
    .title = "Hamlet, Prince of Denmark",
    .page1{
        "        AT ELSINORE CASTLE the sentries have twice seen a ghost in armour resembling the late "
        "King of Denmark. The scholar Horatio watches with them, sees it too, and resolves to inform his "
        "friend Prince Hamlet, the dead man's son. The crown has passed to Hamlet's uncle Claudius, who "
        "has married the widowed queen, Gertrude. Claudius sends envoys to stop young Prince Fortinbras of "
        "Norway from attacking Denmark, and allows Laertes, son of his counsellor Polonius, to return to "
        "France. But he chides Hamlet for mourning so long and wants him to stay at court instead of going "
        "back to his studies at Wittenberg. Hamlet is so sickened by his mother's marriage, made within a "
        "month of her loss, that he wishes himself dead. On hearing of the ghost he suspects foul play. "
        "Meanwhile Laertes warns his sister Ophelia not to trust the love that Hamlet has been offering "
        "her, and Polonius forbids her to talk with the prince again.",

        "        THAT NIGHT the ghost draws Hamlet aside and declares itself his father's spirit. The "
        "story that a snake killed the old king is a lie: Claudius, who had seduced the queen, poured "
        "poison into his sleeping brother's ear. The ghost demands revenge but orders that Gertrude be "
        "left to heaven. Hamlet swears his companions to secrecy and warns them that he may feign madness, "
        "putting on ''an antic disposition.'' His behaviour grows so strange that Polonius thinks him mad "
        "for love of Ophelia, while the uneasy king summons two of Hamlet's schoolfellows, Rosencrantz and "
        "Guildenstern, to discover the cause. The prince soon makes them admit that they were sent for. "
        "When travelling players arrive and one of them weeps while reciting the fall of Troy, Hamlet is "
        "ashamed of his own delay. Yet the ghost may be a devil, and he wants proof. He will have the "
        "players act a murder like his father's and so ''catch the conscience of the king.''",

        "        CLAUDIUS AND POLONIUS hide to watch Hamlet meet Ophelia. The prince enters pondering "
        "whether ''to be, or not to be,'' and when she returns his gifts he says he loved her once, then "
        "denies it, and bids her go to a nunnery. The king, hearing danger rather than love, decides to "
        "send him to England. That evening, as the villain of the play pours poison into a sleeper's ear, "
        "Claudius rises and calls for light. Now sure of his uncle's guilt, Hamlet finds him kneeling to "
        "pray but spares him for fear of sending his soul to heaven. In fact the king cannot repent. "
        "Hamlet goes to his mother's room and so frightens her that Polonius, listening behind a tapestry, "
        "shouts for help. Taking him for the king, Hamlet stabs through the cloth and kills him. The "
        "prince is forcing Gertrude to compare her two husbands when the ghost, invisible to her, returns "
        "to whet his ''almost blunted purpose.'' Hamlet begs her to shun his uncle's bed, confides that "
        "his madness is feigned, and drags the body away.",
    },
    .page2{
        "        THE KING dares not punish so popular a prince openly, but hurries him off with "
        "Rosencrantz and Guildenstern, who carry sealed orders for his execution in England. On the way to "
        "the coast Hamlet sees Fortinbras's army marching to fight over a worthless patch of Poland, and "
        "vows that his own thoughts shall be bloody. Ophelia, driven mad by her father's death, wanders "
        "the court singing and handing out flowers. Laertes, secretly home from France, bursts in with a "
        "Danish mob, but Claudius calms him and turns his fury against Hamlet. Then letters say that the "
        "prince is in Denmark again: he boarded a pirate ship during a fight at sea, and his captors have "
        "put him ashore. Claudius proposes a fencing match in which Laertes will use an unblunted sword. "
        "Laertes offers to poison the point, and the king will have a poisoned cup ready in case that "
        "fails. Gertrude interrupts them with news that Ophelia has fallen from a willow into a brook and "
        "drowned.",

        "        IN A CHURCHYARD Hamlet and Horatio come upon a gravedigger who sings at his work. One of "
        "the skulls that the man turns up belonged to Yorick, the court jester who used to carry the young "
        "prince on his back, and Hamlet muses that even Alexander the Great came to such dust. A funeral "
        "approaches, its rites cut short because suicide is suspected, and he learns that the grave is "
        "Ophelia's. When Laertes leaps into it, Hamlet follows and is seized by the throat. He insists "
        "that he loved her more than ''forty thousand brothers'' could. Afterwards he tells Horatio how he "
        "opened the king's orders at sea and replaced them with a forgery that will send Rosencrantz and "
        "Guildenstern to their deaths. An affected courtier, Osric, brings an invitation to fence with "
        "Laertes for a royal wager. Hamlet has misgivings, but he now trusts in providence and will not "
        "put off the match: ''the readiness is all.''",

        "        BEFORE THE WHOLE COURT Hamlet asks Laertes's pardon, and they begin to fence. Hamlet "
        "scores the first two hits and puts off drinking from the king's cup, but Gertrude takes it up and "
        "drinks to his luck. Laertes wounds him with the poisoned sword, the weapons change hands in a "
        "scuffle, and Laertes is wounded in turn. The queen falls and dies, crying that the drink is "
        "poisoned. Laertes confesses the plot and blames the king, whereupon Hamlet stabs Claudius and "
        "forces the fatal potion down his throat. The king dies, and so does Laertes, after offering to "
        "exchange forgiveness. Horatio would drink the dregs, but Hamlet begs him to live and tell the "
        "story. The prince names Fortinbras for the throne and dies with the words ''The rest is "
        "silence.'' English ambassadors report that Rosencrantz and Guildenstern are dead. Fortinbras, "
        "returning victorious from Poland, claims the kingdom and has Hamlet borne away like a soldier.",
    },
    .notes =
        "Setting: Denmark, chiefly the castle of Elsinore. Date written: about 1600. Main sources: an "
        "older HAMLET, now lost, possibly by Thomas Kyd; HISTOIRES TRAGIQUES, by François de Belleforest "
        "(1570), after Saxo Grammaticus.",
};
