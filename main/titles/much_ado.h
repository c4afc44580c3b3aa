/*
 * Supplies the menu details and the reading text for one comedy as a single constant object, with
 * no functions and no state that can change. The plot runs through page1 and then page2, three
 * paragraphs each, breaking between the eve of the wedding and the scene at the altar. The order
 * matters to the reader: Borachio's scheme with Margaret is laid out in the second paragraph,
 * carried out offstage in the third, and confessed on page2. The guard below is needed although
 * the variable is inline, because inline allows the same definition in many translation units but
 * not twice within one.
 */
#pragma once

#include "main/title_table.h"

/* Designated initialisers must follow the order in which TitleEntry declares its fields, so moving
   a block here, such as notes above page1, will not compile. Leaving a field out is quieter: it
   takes its default value, and the text is simply absent. Being constexpr, the object is
   initialised before any code runs, so other static initialisers may read it without regard to
   order. Being inline, it is one object with one address for the whole program, however many
   sources include it. The definition must be the same in all of them, so after a change to the
   wording every source that includes it has to be rebuilt. */
inline constexpr TitleEntry muchAdo{
    .menuItem = "mnuMuchAdo",
    .group = MenuGroup::Comedies,
    .menuCaption = "Much Ado About Nothing",
    .title = "Much Ado About Nothing",
    .page1{
        "        LEONATO, governor of Messina, welcomes Don Pedro, Prince of Arragon, who has come from a "
        "victorious campaign to stay for a month. With the prince are two young lords, Claudio of Florence "
        "and Benedick of Padua, and his own bastard brother, Don John, a defeated rebel lately restored to "
        "favour. Benedick at once resumes his ''merry war'' with Leonato's niece Beatrice, who says, ''I "
        "had rather hear my dog bark at a crow than a man swear he loves me.'' Claudio, however, has "
        "fallen in love with Hero, Leonato's daughter and only heir. Benedick scoffs and vows to live a "
        "bachelor, but Don Pedro offers to woo Hero in Claudio's name at that night's masked dance. The "
        "plan is twice overheard. A garbled version leads Leonato to think that the prince wants Hero for "
        "himself, while a truer one reaches Don John through his follower Borachio. Don John resents the "
        "glory that Claudio won in the war and hopes to spoil the marriage. ",

        "        AT THE DANCE Beatrice tells her masked partner, who is Benedick, that Benedick is ''the "
        "prince's jester: a very dull fool.'' Don John persuades Claudio that the prince is courting Hero "
        "for himself, and Claudio sulks until Don Pedro hands her over with her father's blessing. The "
        "wedding is fixed for a week later. Beatrice laughs off an offer of marriage from the prince, who "
        "resolves to fill the interval by making her and Benedick fall in love with each other. Leonato, "
        "Claudio and Hero all agree to help. Don John, his first attempt having failed, now listens to a "
        "crueller scheme. Borachio is the lover of Hero's gentlewoman Margaret, and can arrange to meet "
        "her at her mistress's window on the night before the wedding and call her Hero. If the prince and "
        "Claudio are brought to watch, they will think the bride unchaste. Don John promises Borachio a "
        "thousand ducats.",

        "        HIDING IN THE ORCHARD, Benedick hears Don Pedro, Claudio and Leonato, who know very well "
        "that he is there, lament that Beatrice is dying for love of him. He decides to return her love, "
        "reasoning that ''the world must be peopled.'' Hero and her attendant Ursula set the same trap for "
        "Beatrice, who hears her pride condemned and vows to love Benedick in return. He is soon being "
        "teased for shaving off his beard and smelling of civet, but the mood darkens when Don John calls "
        "Hero disloyal and offers proof. That night, offstage, Claudio and the prince see the meeting at "
        "the window and are deceived. Later the town watchmen, whom the blundering constable Dogberry has "
        "advised to leave thieves alone, overhear Borachio boasting of the trick to his companion Conrade, "
        "and arrest them both. In the morning Dogberry and his old partner, Verges, come to tell Leonato, "
        "but ramble for so long that he bids them examine the prisoners themselves and hurries away to "
        "church.",
    },
    .page2{
        "        BEFORE THE ALTAR Claudio hands Hero back to her father, calling her a ''rotten orange,'' "
        "and asks what man was at her window. She denies there was any, but Don Pedro swears that he saw "
        "one. She faints, and her accusers walk out. Leonato believes them and wishes her dead, but "
        "Beatrice is certain that her cousin has been slandered, and Benedick suspects Don John. Friar "
        "Francis, who was to officiate, has read innocence in Hero's face. He persuades the family to hide "
        "her and announce that she has died, hoping to turn Claudio's anger to remorse. Left alone, "
        "Benedick and Beatrice confess their love. He bids her ask anything of him, and she answers, "
        "''Kill Claudio.'' He refuses at first, but her grief and fury move him to promise a challenge. At "
        "the prison, despite Dogberry's muddle, the sexton draws the truth from the watchmen and reveals "
        "that Don John has fled. Called an ass by Conrade, Dogberry only wishes it had been ''writ down'' "
        "in the record.",

        "        LEONATO and his brother Antonio challenge Claudio as Hero's killer, but he will not fight "
        "old men. He and the prince turn to Benedick for amusement, but Benedick calls Claudio a villain, "
        "challenges him in earnest and quits Don Pedro's company. Then Dogberry leads in his prisoners and "
        "makes a hash of the charges, but Borachio confesses everything, and later swears that Margaret "
        "acted innocently. Appalled, Claudio begs Leonato to name a penance. He is told to proclaim Hero's "
        "innocence to the city, hang an epitaph on her tomb and, next morning, marry Antonio's daughter, "
        "who is said to be almost her copy. He agrees in tears. Benedick, meanwhile, finds that he cannot "
        "put his love into rhyme, and has just told Beatrice that they are ''too wise to woo peaceably'' "
        "when Ursula runs in with the news that Hero's name has been cleared.",

        "        BY TORCHLIGHT Claudio reads the epitaph at Hero's supposed tomb and vows to repeat the "
        "rite yearly. Next morning the women enter masked, and he must swear to marry his bride before he "
        "may see her face. She unmasks, and he finds that she is Hero. ''She died, my lord, but whiles her "
        "slander lived,'' Leonato tells the prince. Benedick has already asked for Beatrice's hand, but in "
        "public neither will admit to loving the other ''more than reason,'' and they begin to see how "
        "they were tricked. The match seems lost until Claudio and Hero produce the love poems that the "
        "pair penned in secret. Benedick says that he takes her for pity, she says that she yields to save "
        "his life, and he stops her mouth with a kiss. Friends with Claudio again, he calls for a dance "
        "before the double wedding. Word comes that Don John has been captured, but his punishment can "
        "wait a day.",
    },
    .notes =
        "Setting: Messina, in Sicily. Date written: about 1598-99. Main sources: for the slandered bride, "
        "a tale in the NOVELLE, by Matteo Bandello (1554); for the maid at the window, ORLANDO FURIOSO, by "
        "Ludovico Ariosto (1516; in English, 1591).",
};
