/*
 * Provides the fixed entry for one of the tragedies, joining its menu labels to a retelling in six
 * paragraphs and a short reference note. The two pages are halves of a single narrative: the first
 * closes with a promise to answer mildly, and the second begins by saying how long that promise
 * lasts. An edit to the end of page one must therefore keep that link. The header contributes data
 * only, with no calls to make in any order and no set-up before the entry can be read.
 */
#pragma once

#include "main/title_table.h"

/* The initializers name their members, and C++ requires them to appear in the order in which
   TitleEntry declares them, so a new member must be slotted in at its declared position rather
   than added wherever convenient. A member left out would not be an error in itself: it would take
   its default value. Each paragraph starts with eight spaces, an indent that is part of the stored
   text, and with a few words in capitals; the fragments after it start flush, because leading
   blanks there would show up as gaps in mid-sentence. The note has no such indent. */
inline constexpr TitleEntry coriolanus{
    .menuItem = "mnuCoriolanus",
    .group = MenuGroup::Tragedies,
    .menuCaption = "Coriolanus",
    .title = "Coriolanus",
    .page1{
        "        FAMINE GRIPS ROME, and the common people take up clubs against the nobles, whom they "
        "accuse of hoarding grain. The man they most want to kill is Caius Marcius, a superb soldier who "
        "makes no secret of despising them. His genial old friend Menenius holds them off with a fable in "
        "which the Senate is the belly, feeding the whole body, and they are the rebel limbs. Marcius "
        "bluntly calls the rioters curs. He is disgusted that the Senate has calmed another crowd by "
        "granting the people tribunes, officers of their own choosing, two of whom, Sicinius and Brutus, "
        "are already his enemies. He welcomes the news that the neighbouring Volscians are in arms under "
        "Tullus Aufidius, the one opponent he admires: ''He is a lion that I am proud to hunt.'' While "
        "Marcius is at war, his gentle wife Virgilia sews at home and dreads the thought of his blood. His "
        "mother Volumnia, who sent him into battle as a boy, glories in every drop that he sheds.",

        "        THE ROMANS ATTACK the Volscian city of Corioli and are beaten back. Cursing his men, "
        "Marcius chases the enemy through the gates, is shut in alone and fights his way out again, "
        "inspiring the army to take the town. Still bleeding, he hurries to help his general, Cominius, on "
        "a nearby field, where he drives off Aufidius. Beaten for the fifth time, the Volscian swears to "
        "destroy his rival by any means, fair or foul. Marcius refuses a tenth of the spoils and can "
        "hardly bear to be praised, but he accepts a new name in memory of the day: Coriolanus. Rome "
        "welcomes him home in his garland of oak. Volumnia, who has been joyfully counting his wounds, has "
        "only one wish left, to see him made consul, the highest officer of the state. The Senate duly "
        "chooses him, but custom requires a candidate to stand in the market-place in a gown of humility, "
        "show the people his scars and ask for their votes. He begs in vain to be excused.",

        "        CORIOLANUS WEARS THE GOWN, but he keeps his scars covered and asks for votes with open "
        "sarcasm. The citizens consent, and only afterwards begin to feel that they have been mocked. "
        "Sicinius and Brutus, who know that their own power is at stake, press the voters to withdraw "
        "their approval, counting on his temper to do the rest. Stopped on his way to take office, he "
        "rages that handouts of corn breed rebellion, bringing in ''the crows to peck the eagles,'' and "
        "wants the tribunes abolished. The two men accuse him of treason and order him thrown to his death "
        "from the Tarpeian rock. He draws his sword, and he and his friends drive back the crowd. Menenius "
        "barely persuades the tribunes to allow a lawful hearing. At home, Volumnia tells her son that it "
        "is no more shameful to deceive the people than to trick an enemy in war. He hates the part she "
        "asks him to play, but he gives way under her scolding and promises to answer mildly.",
    },
    .page2{
        "        THE PROMISE LASTS until Sicinius calls him a traitor. Coriolanus explodes, and the "
        "tribunes, backed by a crowd coached in what to shout, sentence him to exile. ''I banish you,'' he "
        "retorts, and turns his back on the city: ''There is a world elsewhere.'' He takes leave of his "
        "family and friends at the gates and sets out ''like to a lonely dragon.'' Disguised in poor "
        "clothes, he makes his way to the Volscian town of Antium and enters the house of Aufidius, where "
        "the servants try to throw him out. He names himself and offers his old enemy a choice: to cut his "
        "throat or to use him against Rome. Aufidius embraces him with joy and gives him half the command. "
        "In Rome, the tribunes are congratulating themselves on the peace when word comes that the exile "
        "is burning his way towards them, and the citizens protest that they never really wanted him "
        "banished. Meanwhile Aufidius, who finds that his own soldiers now worship the newcomer, privately "
        "resolves to ruin him.",

        "        ROME SENDS Cominius and then Menenius to beg for mercy, and Coriolanus turns both old "
        "friends away. ''Wife, mother, child, I know not,'' he declares. He has just vowed to hear no more "
        "appeals when Virgilia and Volumnia enter his camp in mourning, with his little son and their "
        "friend Valeria. He tries to stand ''as if a man were author of himself and knew no other kin.'' "
        "But his mother tells him that to march on Rome he must tread on the womb that bore him, and that "
        "his name will be cursed for ever, whereas he could win honour by reconciling the two nations. "
        "When he offers no answer, they all kneel to shame him. At last he takes her hand in silence, and "
        "then cries, ''O mother, mother! What have you done?'' He agrees to make peace, though he warns "
        "her that her victory may be the death of him. Aufidius, who has watched it all, now has the "
        "pretext he needs.",

        "        THE WOMEN RETURN and are hailed as the saviours of Rome, where the frightened people have "
        "been threatening to kill the tribune Brutus. Coriolanus goes back with the Volscians. Crowds "
        "cheer him as he brings their lords the spoils and the treaty, but Aufidius has arrived first and "
        "has conspirators waiting. He calls his rival a traitor who gave up Rome for a little weeping, "
        "refuses him the name Coriolanus and mocks him as a ''boy of tears.'' Stung beyond caution, "
        "Coriolanus boasts of swooping on Corioli ''like an eagle in a dove-cote,'' adding, ''Alone I did "
        "it.'' The people remember their dead sons and fathers and howl for his blood. Though one lord "
        "calls for a fair hearing, the conspirators cut him down, and Aufidius stands on the corpse. Then, "
        "declaring that his rage is gone, he helps to carry the body away and promises the dead man ''a "
        "noble memory.''",
    },
    .notes =
        "Settings: ancient Rome, Corioli and Antium. Date written: about 1608. Source: LIVES OF THE NOBLE "
        "GRECIANS AND ROMANS, by Plutarch, translated by Thomas North (1579).",
};
