/*
 * Gives one tragedy its place in the menu and its full synopsis, all as constant data that other
 * code can read but not alter. The story is divided at Othello's vow of revenge: page1 shows how
 * Iago builds up his suspicion, and page2 shows what follows from it. The handkerchief ties the
 * halves together. It is dropped and taken for Cassio's lodging on page1, then copied, returned
 * and explained on page2, so those passages must agree if any of them is reworded. The notes stand
 * apart from the pages as a single string, not a list of paragraphs.
 */
#pragma once

#include "main/title_table.h"

inline constexpr TitleEntry othello{
    .menuItem = "mnuOthello",
    .group = MenuGroup::Tragedies,
    .menuCaption = "Othello",
    .title = "Othello, The Moor of Venice",
    .page1{
        "        IN VENICE the ensign Iago hates his general, the Moor Othello, who has passed him over "
        "and made Michael Cassio his lieutenant. Othello has secretly married Desdemona, daughter of the "
        "senator Brabantio. With Roderigo, her rejected suitor, Iago wakes the old man at night by "
        "shouting the news under his window in crude language. Brabantio accuses Othello of witchcraft "
        "before the Duke and senators, who are meeting to deal with a Turkish threat to Cyprus. Othello "
        "answers that he won her with the story of his life: ''She loved me for the dangers I had pass'd, "
        "and I loved her that she did pity them.'' Desdemona declares that her duty is now to her husband, "
        "and when he is ordered to Cyprus she begs to follow him. Brabantio gives her up with a warning: "
        "''She has deceived her father, and may thee.'' Othello, who would stake his life on her faith, "
        "entrusts her for the voyage to ''honest Iago'' and to Iago's wife, Emilia. ",

        "        IAGO PERSUADES RODERIGO to raise money and follow, promising that Desdemona will soon "
        "tire of the Moor. Privately Iago suspects Othello of having slept with Emilia, and plans to gain "
        "both revenge and promotion by suggesting that Cassio is Desdemona's lover. A storm wrecks the "
        "Turkish fleet, but the Venetians reach Cyprus safely, and husband and wife are joyfully reunited. "
        "During that night's revels Iago presses wine on Cassio, who has no head for it, and sends "
        "Roderigo to provoke him. In the brawl Cassio wounds Montano, the island's former governor. "
        "Othello is roused by the alarm bell, hears Iago's seemingly reluctant account, and dismisses his "
        "lieutenant on the spot. As Cassio mourns his lost reputation, Iago advises him to ask Desdemona "
        "to speak for him. The harder she pleads, the guiltier she will look, and from her goodness Iago "
        "will make ''the net that shall enmesh them all.''",

        "        DESDEMONA PROMISES to help, but Cassio slips away as Othello approaches, and Iago "
        "mutters, ''I like not that.'' After she has made her plea, Iago sets to work with hints and "
        "pauses, warning against jealousy, ''the green-eyed monster,'' and reminding Othello how she "
        "deceived her father. The general begins to fear that his colour and his age have lost him her "
        "love. When she tries to bind his aching head, her strawberry-spotted handkerchief, his first gift "
        "to her, falls to the ground. Emilia picks it up to please Iago, who takes it to leave in Cassio's "
        "lodging. Othello returns in torment and demands proof. Iago claims that he has heard Cassio talk "
        "of Desdemona in his sleep and has seen him wipe his beard with the same handkerchief. Convinced, "
        "Othello kneels to vow revenge, and Iago kneels beside him. Cassio is to be killed within three "
        "days, Desdemona must die too, and Iago is made lieutenant.",
    },
    .page2{
        "        OTHELLO ASKS his wife for the handkerchief, telling her that it was his mother's and has "
        "magic in its weave. Frightened, she denies that it is lost and goes on pleading for Cassio, while "
        "Emilia says nothing of what she knows. Cassio, who has found it in his room, gives it to his "
        "mistress, the courtesan Bianca, to have the pattern copied. Iago now claims that Cassio has "
        "boasted of lying with Desdemona, and Othello collapses in a fit. On recovering he watches from "
        "hiding while Iago sets Cassio laughing about Bianca, and assumes that they mean Desdemona. Then "
        "Bianca herself arrives and angrily returns the handkerchief before his eyes. Othello wants to "
        "poison his wife, but Iago suggests strangling her in her bed and offers to deal with Cassio. "
        "Desdemona's kinsman Lodovico brings orders from Venice that recall Othello and put Cassio in "
        "command. When Desdemona says that she is glad, Othello strikes her before the astounded envoy.",

        "        EMILIA SWEARS that her mistress is faithful, but Othello will not listen and calls "
        "Desdemona a whore to her face. Bewildered, she turns for help to Iago, while Emilia rails at "
        "whatever villain has made up the slander. Roderigo, whose jewels have gone into Iago's pocket "
        "instead of to Desdemona, threatens trouble but is talked into ambushing Cassio. With her wedding "
        "sheets laid on the bed, Desdemona sings a forsaken woman's song of ''willow'' and can hardly "
        "believe that any wife would betray her husband. Emilia replies that plenty do, and that their "
        "husbands teach them how. In the dark street Roderigo lunges at Cassio and is wounded himself. "
        "Iago slashes Cassio's leg from behind and runs away, and Othello, hearing the cries, believes "
        "that his rival is slain. Iago then comes back with a light, as if to the rescue, stabs Roderigo "
        "to silence him, and throws suspicion on Bianca.",

        "        OTHELLO KISSES his sleeping wife and, when she wakes, tells her to pray. She protests her "
        "innocence and pleads for one more night of life, but he smothers her. As Emilia brings word that "
        "Cassio is alive, Desdemona revives just long enough to take the blame on herself. Othello admits "
        "the killing and names Iago as his witness. Emilia's cries bring in the others, and in defiance of "
        "her husband she tells how he got the handkerchief. Iago stabs her and flees, and she dies beside "
        "her mistress. When Iago is brought back, Othello wounds him and asks Cassio's pardon. Iago "
        "refuses to explain his villainy: ''What you know, you know.'' Letters found on Roderigo's body "
        "confirm the plot. Othello begs to be remembered as ''one that loved not wisely but too well.'' "
        "Then he stabs himself with a hidden weapon and dies kissing Desdemona. Lodovico leaves Cassio to "
        "govern Cyprus and see Iago tortured, and prepares to sail for Venice with the news.",
    },
    .notes =
        "Settings: Venice, then Cyprus. Date written: about 1603. Main sources: HECATOMMITHI, by Giraldi "
        "Cinthio (1565); perhaps A GEOGRAPHICAL HISTORY OF AFRICA, by Leo Africanus (translated 1600).",
};
