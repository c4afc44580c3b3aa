#pragma once

#include "main/title_table.h"

/* The menuItem string is spelled "mnuLoveLabor", which matches neither the variable name nor the
   caption, so it can't be worked out from them and has to be changed by hand wherever the same
   item is named. In the prose, quotations are marked with two single apostrophes in a row, which
   need no backslash inside a C++ literal, while one apostrophe is an ordinary one. Both meet in
   ''love's whip,'' where the pair opens the quotation, the single mark belongs to the word, and
   the next pair closes it. That quotation also runs over two source literals, so rewrapping must
   keep its halves together. */
inline constexpr TitleEntry lovesLaboursLost{
    .menuItem = "mnuLoveLabor",
    .group = MenuGroup::Comedies,
    .menuCaption = "Love's Labour's Lost",
    .title = "Love's Labour's Lost",
    .page1{
        "        FERDINAND, KING OF NAVARRE, hopes to win lasting fame by turning his court into ''a "
        "little Academe.'' He and three of his lords, Biron, Longaville and Dumain, swear to study for "
        "three years, fasting once a week, sleeping three hours a night and never talking to a woman. "
        "Biron, the wittiest of them, objects that the rules are against nature, and reminds the King that "
        "the Princess of France is on her way to see him on state business. Yet he signs, predicting that "
        "he will be the last to break his word. The ban on women applies to common folk too, and Constable "
        "Dull now brings in Costard, a country clown caught in the park with the dairymaid Jaquenetta. His "
        "accuser is Don Armado, a bombastic Spaniard whom the King keeps for amusement. Costard is "
        "sentenced to a week on bran and water, with Armado as his jailer. But the Spaniard, who has also "
        "promised to join the academy, confesses to Moth, his saucy little page, that he is in love with "
        "Jaquenetta himself.",

        "        THE PRINCESS ARRIVES with three ladies, Rosaline, Maria and Katharine, and an elderly "
        "courtier, Boyet. Because of his oath the King lodges them in a field, a welcome for which she "
        "mocks him to his face. Her errand concerns Aquitaine, part of which Navarre holds as security for "
        "a loan. She says that a hundred thousand crowns have been repaid, he denies having had them, and "
        "the visitors must stay until the receipts come. The ladies have met the lords before and speak of "
        "them with suspicious warmth. Longaville is drawn to Maria and Dumain to Katharine, Biron gets the "
        "worst of a skirmish with Rosaline, and Boyet observes that the King cannot take his eyes off the "
        "Princess. Armado now frees Costard to carry a love letter to Jaquenetta, and Biron hires the same "
        "messenger to take a sonnet to Rosaline. Left alone, Biron marvels that he, who has been ''love's "
        "whip,'' should be reduced to sighs and groans.",

        "        COSTARD MIXES UP the letters. The ladies, out hunting deer, are treated to Armado's "
        "absurd proposal, while Jaquenetta, who cannot read, takes Biron's sonnet to the curate, Sir "
        "Nathaniel. His friend Holofernes, a schoolmaster who can hardly speak without Latin, sees that "
        "the author has broken his oath, and sends the girl to the King with the evidence. Meanwhile "
        "Biron, at work on another poem, hides as the King comes by reading verses to the Princess. The "
        "King hides in turn and overhears Longaville, who then hides and overhears Dumain. Each "
        "eavesdropper steps out to denounce the man he has caught, and Biron, coming last, lectures all "
        "three on their weakness. At that very moment Jaquenetta brings in his sonnet, reporting that the "
        "curate suspects it: ''‘twas treason, he said.'' Biron tears it up, but the signature on one piece "
        "betrays him, and he has to confess. The others beg him to justify their perjury.",
    },
    .page2{
        "        WOMEN'S EYES, Biron argues, are ''the books, the arts, the academes'' from which true "
        "learning comes, so it was folly to forswear them. Much relieved, the four resolve to woo in "
        "earnest. Armado is told to provide an entertainment and consults Holofernes, who proposes a "
        "pageant of the Nine Worthies, the great heroes of history. Moth, listening to their talk, says "
        "that they ''have been at a great feast of languages, and stolen the scraps.'' The ladies are "
        "laughing over the gifts and poems that they have been sent when Boyet warns them that their "
        "admirers are coming disguised as Russians. The Princess decides to answer mockery with mockery. "
        "She and her companions put on masks and exchange the gifts by which the men expect to know them. "
        "They turn their backs on Moth's prologue, so that he forgets his lines, and they refuse to dance. "
        "Each Russian takes the wrong lady aside, swears that he loves her and retreats in disorder.",

        "        RETURNING UNDISGUISED, the men are made to hear about the foolish Russians who have just "
        "left. Biron sees that the game is up and renounces ''taffeta phrases, silken terms precise'' in "
        "favour of plain speech. The King now learns that he has pledged himself to Rosaline, and Biron to "
        "the Princess, so that they are forsworn twice over. The men vent their feelings on the Worthies. "
        "Costard gets through his part as Pompey, but Nathaniel loses his nerve as Alexander. After Moth "
        "has appeared as the infant Hercules, Holofernes is so cruelly mocked as Judas Maccabaeus that he "
        "protests, ''This is not generous, not gentle, not humble.'' Armado is struggling on as Hector "
        "when Costard publicly accuses him of having made Jaquenetta pregnant. The Spaniard issues a "
        "challenge, but will not strip for the fight, because he has no shirt. Amid the uproar a "
        "messenger, Mercade, comes to tell the Princess that her father is dead.",

        "        THE MERRIMENT IS OVER, and the Princess, whose embassy has succeeded, prepares to leave "
        "that night. The men press for an answer, only to find that the ladies have taken their courtship "
        "for a game. The Princess will not make ''a world-without-end bargain'' in haste, nor trust the "
        "King's oath. If he will live for a year in a hermitage while she mourns, and still loves her "
        "then, she will be his. Katharine and Maria put off their suitors for as long. Rosaline, to cure "
        "Biron of his wounding mockery, orders him to spend the year visiting the sick and trying to make "
        "them smile. ''Our wooing doth not end like an old play,'' he observes. ''Jack hath not Jill.'' "
        "Armado has vowed to follow the plough for three years for love of Jaquenetta. He summons the "
        "performers back to sing two songs, one of spring and the cuckoo and one of winter and the owl, "
        "and then the company parts.",
    },
    .notes =
        "Setting: the King of Navarre's park. Date written: about 1594 to 1596; printed in 1598. Main "
        "source: none is known, and the plot seems to be Wendlecote's own. The idea of a courtly academy "
        "may come from THE FRENCH ACADEMY, by Pierre de La Primaudaye (translated 1586), and the lords' "
        "names echo those of noblemen who fought in the French civil wars of the time.",
};
