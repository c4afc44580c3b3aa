/*
 * Holds the synopsis of one play as a compile-time constant: the menu details, the heading, the
 * plot told over two pages, and a note on setting, date and sources. Nothing here runs; the work
 * is done by the initialiser, which fills the TitleEntry type that comes in through title_table.h.
 * The plot is told in order, three paragraphs to a page, and page2 takes up the tale after Bottom
 * has been led to Titania's bower. Later paragraphs lean on earlier ones: the charming of the
 * wrong Athenian on page1 is what Oberon discovers at the start of page2, so an edit to one may
 * need an edit to the other.
 */
#pragma once

#include "main/title_table.h"

/* Each paragraph is one string built from adjacent literals, which the compiler joins with nothing
   between them. The space before a closing quote is therefore the only gap between words: ''in ''
   followed by ''four days' time'' gives ''in four days' time'', and without it the text would read
   ''infour''. Only the comma after a paragraph's last piece ends it. Eleven literals make up the
   first paragraph; if the comma after ''same wood.'' were dropped, the next paragraph would be
   joined to it, and page1 would still compile, with two paragraphs instead of three. A stray comma
   in mid-paragraph would split it in the same silent way. */
inline constexpr TitleEntry midsummerNightsDream{
    .menuItem = "mnuMidsummer",
    .group = MenuGroup::Comedies,
    .menuCaption = "A Midsummer Night's Dream",
    .title = "A Midsummer Night's Dream",
    .page1{
        "        THESEUS, Duke of Athens, is to marry Hippolyta, the Amazon queen he has conquered, in "
        "four days' time. His preparations are interrupted by Egeus, whose daughter Hermia loves Lysander "
        "and refuses Demetrius, the husband chosen for her. Egeus invokes the law of Athens, and Theseus "
        "gives Hermia until his wedding day to decide whether to obey, die or become a nun. ''The course "
        "of true love never did run smooth,'' Lysander assures her, and they agree to meet in a wood the "
        "next night and elope to his aunt's house. They confide in Hermia's friend Helena, who still dotes "
        "on Demetrius although he has jilted her, and who resolves to betray the plan to him for the sake "
        "of his company. Elsewhere, six workmen, led by the carpenter Peter Quince, are casting a play "
        "about the lovers Pyramus and Thisbe for the Duke's wedding. Nick Bottom, a weaver, is given "
        "Pyramus but would gladly play the lady and the lion too. They will rehearse by moonlight in the "
        "same wood.",

        "        THE WOOD is haunted by fairies, whose king and queen, Oberon and Titania, have quarrelled "
        "so bitterly that the seasons are out of order. Oberon wants an Indian changeling boy as his page, "
        "but Titania is rearing the child for love of his dead mother. To make her give him up, Oberon "
        "sends his mischievous servant Puck for a flower whose juice, laid on a sleeper's eyelids, makes "
        "the victim dote on the next creature seen. When Demetrius comes hunting for Hermia and spurns the "
        "pursuing Helena, Oberon tells Puck to charm the youth in Athenian clothes. The king anoints the "
        "sleeping Titania, but Puck finds the wrong Athenian: Lysander, who has lost his way and lain down "
        "at a modest distance from Hermia. Woken by Helena, Lysander instantly adores her and follows her "
        "off, though she thinks he is mocking her. Hermia starts from a dream of a serpent eating her "
        "heart and finds herself alone.",

        "        CLOSE TO TITANIA'S BOWER the workmen meet to rehearse. Anxious not to frighten the "
        "ladies, they decide to explain that nobody is really killed and that the lion is only Snug the "
        "joiner, and they agree that actors must represent the moonshine and the wall. Puck, happening "
        "upon them, waits until Bottom steps into a thicket and sends him back with the head of an ass. "
        "His friends run away, but Quince returns to exclaim, ''Thou art translated.'' Bottom, who "
        "suspects a practical joke, sings about birds to show that he is not afraid, and the din rouses "
        "the fairy queen. ''What angel wakes me from my flowery bed?'' she asks, and swears that she loves "
        "him. He calmly observes that ''reason and love keep little company together now-a-days.'' Titania "
        "forbids him to leave the wood, appoints the fairies Peaseblossom, Cobweb, Moth and Mustardseed to "
        "wait on him, and has him led to her bower.",
    },
    .page2{
        "        OBERON IS DELIGHTED until he sees Hermia accusing Demetrius of murdering Lysander, and "
        "realises that Puck has charmed the wrong man. When Demetrius lies down to sleep, Oberon anoints "
        "his eyes and has Helena fetched. ''Lord, what fools these mortals be!'' says Puck. Demetrius "
        "wakes to worship Helena, and both men now pursue the woman whom neither wanted. Helena is sure "
        "that they are making fun of her and that Hermia, her friend since their schooldays, is in the "
        "plot. Hermia, told by Lysander that he hates her, calls Helena a ''thief of love,'' takes the "
        "retort ''puppet'' as a sneer at her shortness and threatens to scratch her rival's eyes. The men "
        "go off to fight a duel, and Helena runs for safety. On Oberon's orders Puck covers the sky with "
        "fog and leads the men astray by mimicking their voices, until all four lovers drop exhausted "
        "close together. He then squeezes an antidote into Lysander's eyes, promising that ''Jack shall "
        "have Jill.''",

        "        TITANIA decks Bottom with roses while he has his head scratched and longs for hay, and "
        "they fall asleep together. Oberon, to whom she has meekly surrendered the boy, now pities her and "
        "lifts the spell. She recoils from her darling, Puck removes the ass's head, and the king and "
        "queen dance, reconciled. At daybreak Theseus, out hunting with Hippolyta and Egeus, discovers the "
        "four lovers and has them woken with horns. Egeus demands that Lysander be punished, but "
        "Demetrius, who is still enchanted, declares that he loves only Helena. Theseus overrules the "
        "angry father and decrees that both couples shall share his own wedding. Bottom wakes last, still "
        "waiting for his cue. He has had ''a most rare vision,'' and means to have Quince make a ballad of "
        "it, called Bottom's Dream ''because it hath no bottom.'' He returns to Athens just as his friends "
        "have given up hope, and rushes them off to the palace.",

        "        AFTER THE WEDDINGS Theseus dismisses the lovers' story, remarking that ''The lunatic, the "
        "lover and the poet are of imagination all compact,'' though Hippolyta is less sure. Although "
        "warned against it, he picks the workmen's play to pass the time until bed. Quince mangles the "
        "prologue, Pyramus and Thisbe whisper through the fingers of a talking Wall, and Moonshine is "
        "heckled until he loses patience. The apologetic Lion scares Thisbe away and mauls her mantle. "
        "Pyramus, finding it, believes her dead and stabs himself at great length, and she returns to "
        "lament him and do the same. The bridegrooms joke throughout, and Bottom rises from the dead to "
        "offer them an epilogue or a dance. Theseus takes the dance, and at midnight sends everyone to "
        "bed. Oberon and Titania then lead the fairies through the house, blessing the three couples and "
        "their children to come. Puck stays behind to tell the audience that, if the play has offended, "
        "they need only think they have been dreaming.",
    },
    .notes =
        "Setting: Athens and a neighbouring wood. Date written: about 1595-96. Main source: none is known "
        "for the plot as a whole. Theseus and his wedding are from THE KNIGHT'S TALE, by Geoffrey Chaucer, "
        "and Pyramus and Thisbe from the METAMORPHOSES, by Ovid; Bottom's transformation recalls THE "
        "GOLDEN ASS, by Apuleius.",
};
