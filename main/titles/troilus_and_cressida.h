/*
 * Defines the constant record for one play, Troilus and Cressida: its menu entry and group, its
 * title, a plot synopsis spread over two pages, and a closing note on setting, date and sources.
 * It holds data and no logic, and is read through the fields of TitleEntry. Each page is a list of
 * three paragraphs. The first page runs from the siege to Achilles admitting that his reputation
 * is in danger, and the second picks up at the lovers' parting, so the story reads correctly only
 * if the pages and their paragraphs keep this order.
 */
#pragma once

#include "main/title_table.h"

/* Being inline, the object can be defined in a header that several source files include, and they
   share a single instance. Being constexpr, it is built at compile time, so every value given here
   must be a constant expression. Neighbouring string literals are joined with nothing between
   them, which is why a line that breaks between words ends in a space: "the Trojan prince " and
   "Paris stole" give "the Trojan prince Paris stole", and without that space the words would run
   together. A comma ends a paragraph, and the eight spaces that open the next one are its indent. */
inline constexpr TitleEntry troilusAndCressida{
    .menuItem = "mnuTroilus",
    .group = MenuGroup::Tragedies,
    .menuCaption = "Troilus and Cressida",
    .title = "Troilus and Cressida",
    .page1{
        "        FOR SEVEN YEARS the Greeks have besieged Troy to recover Helen, whom the Trojan prince "
        "Paris stole from her husband, Menelaus. Troilus, the youngest son of King Priam, is too lovesick "
        "to care. He longs for Cressida, whose father, the seer Calchas, has deserted to the enemy, and he "
        "depends on her uncle Pandarus to do his wooing. As the warriors file home from the field, "
        "Pandarus sings the young man's praises to his niece. She answers with jokes, but admits when "
        "alone that she loves Troilus and holds off only because ''men prize the thing ungain'd more than "
        "it is.'' In the Greek camp, the commander Agamemnon and his council ask why the city still "
        "stands. The shrewd Ulysses blames the collapse of respect for rank: ''Take but degree away, "
        "untune that string, and, hark, what discord follows!'' The army's best fighter, Achilles, lolls "
        "all day in his tent while his beloved companion Patroclus amuses him by mimicking the generals.",

        "        A CHALLENGE ARRIVES from Hector, Priam's greatest son, who offers to meet any Greek in "
        "single combat. It is plainly meant for Achilles, but Ulysses and old Nestor decide to sting his "
        "pride by rigging a lottery in favour of the blockish Ajax, whom they flatter until he is as "
        "conceited as his rival. Both champions are abused to their faces by the foul-mouthed jester "
        "Thersites, for whom the whole war is a quarrel over ''a cuckold and a whore.'' Meanwhile, in "
        "Troy, Priam and his sons debate an offer of peace in return for Helen. Hector maintains that she "
        "is not worth the lives she costs, and that a wife belongs with her husband. His sister Cassandra, "
        "a prophetess who is thought mad, bursts in to cry that the city will burn unless Helen goes. But "
        "Paris will not part with her, and Troilus insists that she is ''a theme of honour and renown.'' "
        "Hector, although sure that he is right, gives way and agrees to fight on.",

        "        PANDARUS AT LAST brings the lovers together in his orchard, where Cressida confesses that "
        "she has loved Troilus for months. He vows that faithful lovers will one day be called ''as true "
        "as Troilus.'' If she betrays him, she replies, let faithless women be called ''as false as "
        "Cressid.'' Her uncle adds that all go-betweens may be named after him, and shows the pair to bed. "
        "But Calchas has asked the Greeks to reward his services by exchanging a Trojan prisoner, Antenor, "
        "for his daughter, and the warrior Diomedes is sent to fetch her. As a ploy, the generals stroll "
        "past Achilles and ignore him. Ulysses tells the shaken hero that past deeds are soon forgotten "
        "and that Ajax is now the man of the hour. He also reveals that the council knows why Achilles "
        "will not fight: he is in love with Polyxena, one of Priam's daughters. Achilles admits that his "
        "reputation is in danger.",
    },
    .page2{
        "        AFTER ONE NIGHT together, the lovers learn that they must part within the hour. Cressida "
        "weeps and swears that she will not go, but Troilus yields to the decision. He gives her a sleeve "
        "as a token, takes her glove, promises to steal into the camp to see her and begs her again and "
        "again to be true. Diomedes starts paying her compliments before she is out of the house. When she "
        "reaches the Greeks, their leaders crowd round to kiss her, and she answers them so pertly that "
        "Ulysses sets her down as a wanton. The great duel comes to nothing, for after a few blows Hector "
        "refuses to shed the blood of Ajax, who is his cousin. Hector and Troilus are invited to a feast. "
        "Achilles looks Hector over, wondering aloud where to give the fatal wound, and the two agree to "
        "meet in battle the next day. Then a letter from Queen Hecuba of Troy, with a token from Polyxena, "
        "reminds Achilles of his oath not to fight, and he resolves to keep it.",

        "        THAT NIGHT Ulysses guides Troilus to the tent of Calchas, where they watch from the "
        "darkness as Cressida meets Diomedes. Thersites spies on them all and jeers. Cressida wavers, but "
        "whenever the Greek threatens to leave she calls him back. She hands him the sleeve, takes it back "
        "and yields when he seizes it: ''Well, well, ‘tis done.'' Having agreed to another meeting, she "
        "bids a guilty farewell to the lover she believes far off. Troilus can scarcely trust his eyes. "
        "''This is, and is not, Cressid,'' he says, and he swears to kill the man who will be wearing the "
        "sleeve on his helmet. Next morning in Troy, Hector's wife Andromache, who has dreamed of "
        "slaughter, joins Cassandra and Priam in begging her husband to stay at home. He answers that he "
        "has given his word, and goes. Pandarus brings Troilus a letter from Cressida, which he tears to "
        "pieces: ''Words, words, mere words, no matter from the heart.''",

        "        IN THE BATTLE Troilus fights furiously, but Diomedes captures his horse and sends it to "
        "Cressida, and neither man can kill the other. Thersites saves his skin by admitting that he is "
        "not worth killing. What finally rouses Achilles is the body of Patroclus, whom Hector has slain. "
        "Out of practice, Achilles tires when they meet, and Hector courteously lets him withdraw. Hector "
        "then hunts down a Greek for his splendid armour and, at sunset, takes off his helmet to rest. "
        "Achilles finds him unarmed, orders his followers, the Myrmidons, to cut him down and has them "
        "proclaim the deed as his own. He drags the corpse across the field at his horse's tail. Troilus "
        "breaks the news to the Trojans, who have nothing left to hope for but revenge. When Pandarus "
        "approaches, Troilus spurns him with a curse. The sick old man, left alone to complain of "
        "ingratitude, promises to bequeath the audience his diseases.",
    },
    .notes =
        "Setting: Troy and the Greek camp. Date written: probably 1602. Sources: TROILUS AND CRISEYDE, by "
        "Chaucer; ILIAD, by Homer; RECUYELL OF THE HISTORYES OF TROYE, translated by Caxton.",
};
