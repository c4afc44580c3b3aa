/*
 * Defines one constant record that carries the King Lear entry: the data that ties it to a menu
 * item and group, a two-page plot summary, and a closing note on setting, date and sources. The
 * record holds data only, so nothing here runs or keeps changing state; code that includes the
 * header reads the fields. The summary is one continuous story cut in two, with page1 stopping at
 * Gloucester's blinding and page2 picking up on the way to Dover, so the pages make sense only in
 * that order. The TitleEntry and MenuGroup types come from main/title_table.h, which therefore has
 * to be included first.
 */
#pragma once

#include "main/title_table.h"

/* Commas do the structural work inside the page braces. Adjacent literals with no comma between
   them are joined by the compiler into one string, so the ten or so pieces of a paragraph become a
   single initializer, and the comma after the last piece ends it. Each page here has three such
   strings. If the comma after "taken in." were dropped, page1 would still be valid syntax but hold
   two strings, with "        KENT RETURNS" and its eight spaces buried in the middle of the first.
   A comma added inside a paragraph does the opposite and cuts it into two initializers. */
inline constexpr TitleEntry kingLear{
    .menuItem = "mnuKingLear",
    .group = MenuGroup::Tragedies,
    .menuCaption = "King Lear",
    .title = "King Lear",
    .page1{
        "        OLD KING LEAR of Britain means to give up the cares of rule and divide his kingdom among "
        "his three daughters, with the best share for the one who says she loves him most. Goneril, wife "
        "of the Duke of Albany, and Regan, wife of the Duke of Cornwall, outdo each other in flattery and "
        "are well rewarded. Cordelia, the youngest and his favourite, will say only that she loves him as "
        "a daughter should. Lear disowns her, splits her portion between her sisters, and banishes the "
        "Earl of Kent for protesting. One suitor, the Duke of Burgundy, will not have her without a dowry, "
        "but the King of France marries her. Lear will keep only his title and a hundred knights, lodging "
        "with Goneril and Regan a month at a time. The Earl of Gloucester misjudges his children just as "
        "badly. His illegitimate son Edmund, who covets the inheritance of the lawful son, Edgar, forges a "
        "letter in which Edgar seems to propose killing their father, and Gloucester is taken in.",

        "        KENT RETURNS in disguise and enters Lear's service. Goneril, already tired of her father "
        "and his knights, has told her steward Oswald to treat him with neglect, while the king's Fool "
        "keeps reminding his master in jests and songs what he has thrown away. When Goneril demands a "
        "smaller retinue, Lear curses her with barrenness and sets out to find Regan. Meanwhile Edmund "
        "frightens Edgar into flight, stabs his own arm, and claims that Edgar wounded him for refusing to "
        "kill Gloucester. The hunted Edgar disguises himself as a mad beggar, Poor Tom. Regan and Cornwall "
        "come to Gloucester's castle to avoid the king, and there they put Kent in the stocks for beating "
        "Oswald. Lear arrives and sees the insult, and Goneril soon follows. Together the sisters whittle "
        "down his train until Regan asks, ''What need one?'' Crying that he will go mad, he rushes out "
        "into a rising storm, and the doors are shut behind him.",

        "        ON THE HEATH Lear defies the thunder and calls himself ''a man more sinn'd against than "
        "sinning,'' yet he also begins to pity the shivering Fool and the homeless poor whom he has "
        "neglected. Kent takes Lear to a hovel, where the sight of Poor Tom, naked but for a blanket, "
        "finally overturns the king's reason. Gloucester, though forbidden to help, brings them to a "
        "farmhouse, and there Lear tries Goneril and Regan in their absence. Overhearing a plot to kill "
        "the king, Gloucester sends him to Dover, where a French army has landed. But Edmund betrays his "
        "father to Cornwall as an ally of France and is given the earldom. The old man is tied to a chair "
        "in his own house, and Cornwall puts out his eyes. A servant who intervenes gives the duke his "
        "death wound but is stabbed from behind by Regan. Gloucester calls for Edmund, learns who has "
        "informed on him, and understands that Edgar was innocent. Regan has him thrust out to ''smell his "
        "way to Dover.''",
    },
    .page2{
        "        EDGAR MEETS HIS FATHER and, without revealing himself, agrees to lead him to Dover, where "
        "Gloucester means to jump from a cliff. To cure him of despair, Edgar describes a dizzy drop while "
        "they stand on level ground, lets him fall forward, and then, posing as a passer-by on the beach, "
        "persuades him that the gods have spared him. Lear wanders by, decked with wild flowers and raving "
        "against lust and corrupt justice, and finally recognises the weeping earl. Meanwhile Albany has "
        "turned on Goneril in horror at her cruelty to the king. She has fallen in love with Edmund, and "
        "so has the widowed Regan, who offers a reward for Gloucester's death. Oswald tries to earn it, "
        "but Edgar kills him and finds in his pocket a letter in which Goneril urges Edmund to murder "
        "Albany and marry her. Cordelia has come with the French army to uphold her father's cause. Shame "
        "has kept Lear from her, but the soldiers she sent to search have now found him.",

        "        IN THE FRENCH CAMP Lear wakes to music from a long sleep and takes Cordelia for a soul in "
        "bliss. He tries to kneel, at last knows her, and says that she has cause not to love him. ''No "
        "cause, no cause,'' she answers. Albany pities the king but feels bound to resist an invasion, and "
        "he joins forces with Edmund, who has sworn his love to both sisters. Before the battle the "
        "disguised Edgar hands Albany the intercepted letter and promises that a champion will prove it "
        "true. The French are defeated, and Lear and Cordelia are captured. The king is content to go to "
        "prison, where they ''will sing like birds i' the cage,'' but Edmund sends a captain after them "
        "with secret orders for their death. Regan is proclaiming Edmund as her husband when Albany "
        "arrests him for treason, and she is led away suddenly ill. At the third call of the trumpet an "
        "unknown knight appears, fights Edmund, and wounds him mortally. ",

        "        THE VICTOR is Edgar. He tells how he at last made himself known to Gloucester, whose "
        "heart, torn between joy and grief, ''burst smilingly.'' Goneril, confronted with her letter, has "
        "fled, and word comes that both sisters are dead: she has poisoned Regan and then stabbed herself. "
        "Only when Kent asks for the king does Albany remember the prisoners. The dying Edmund, wishing to "
        "do some good, sends to countermand his order, but it is too late. Lear enters with Cordelia dead "
        "in his arms. She has been hanged, and he has killed the man who did it. He fancies that her "
        "breath has moved a feather and hardly understands that Kent is the servant who has followed him "
        "through his troubles. News of Edmund's death is brushed aside as a trifle. Lear asks Cordelia, "
        "''Why should a dog, a horse, a rat, have life, and thou no breath at all?'' and dies gazing at "
        "her lips. Albany invites Kent and Edgar to rule the kingdom, but Kent expects to follow his "
        "master soon.",
    },
    .notes =
        "Setting: ancient Britain. Date written: about 1605. Sources: the anonymous play KING LEIR "
        "(printed 1605); THE CHRONICLES, by Raphael Holinshed (1587); ARCADIA, by Sir Philip Sidney "
        "(1590), for the subplot.",
};
