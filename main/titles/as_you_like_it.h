/*
 * Provides one comedy's summary as constant data for the title table. The table's copy feeds a
 * menu item in the main window, whose handler fills the heading, panes and notes from it. Page 1
 * covers the flight to the forest and the start of the courtship, and page 2 goes on from
 * Orlando's lateness to the weddings. The heading is more than decoration, because turning a page
 * searches the table for the title it shows. The variable is inline, so several source files may
 * include this header and still share one object.
 */
#pragma once

#include "main/title_table.h"

/* The title and the menu caption are equal here but do different work: the caption names the menu
   item, while the title is shown as the heading and later used as a search key, so it must differ
   from every other title in the table. A page takes exactly three blocks, for the top, middle and
   bottom panes, and a fourth would not compile. The eight spaces that open each block are its
   paragraph indent, since the panes receive the text unchanged. Quotations use doubled
   apostrophes, which need no backslash. The entry follows allsWell in the table, so its item comes
   second under Comedies. */
inline constexpr TitleEntry asYouLikeIt{
    .menuItem = "mnuAsYou",
    .group = MenuGroup::Comedies,
    .menuCaption = "As You Like It",
    .title = "As You Like It",
    .page1{
        "        TWO BROTHERS are at odds. Orlando, the youngest son of the late Sir Rowland de Boys, has "
        "been denied his education and his legacy by Oliver, the eldest. When Orlando rebels, Oliver "
        "incites Charles, the court wrestler, to break the boy's neck in the coming bout. The court has "
        "its own family quarrel, for Duke Frederick has seized power from his elder brother, Duke Senior, "
        "and driven him into the Forest of Arden. The exile's daughter, Rosalind, has been kept behind as "
        "a companion for Frederick's daughter, Celia. The cousins watch Orlando throw the champion, and "
        "Rosalind, already in love, gives him a chain from her neck. He is just as smitten, but too "
        "tongue-tied to thank her. Before long Frederick, who resents the people's pity for his niece, "
        "banishes her on pain of death. Celia insists on going too. Rosalind dresses as a youth named "
        "Ganymede, Celia becomes his sister Aliena, and they flee to Arden with Touchstone, the court fool.",

        "        IN THE FOREST the banished Duke and his lords hunt, sing and make the best of the cold. "
        "''Sweet are the uses of adversity,'' he tells them, though one of their number, the melancholy "
        "Jaques, prefers to weep over a wounded stag. The three weary runaways arrive and overhear a young "
        "shepherd, Silvius, telling old Corin of his hopeless love for the shepherdess Phebe. With Corin's "
        "help they buy a cottage, a pasture and a flock. Orlando has also had to flee, warned by the old "
        "servant Adam that Oliver means to burn him in his bed. Adam hands over his life's savings and "
        "goes with him, but collapses from hunger in the forest. Orlando bursts in on the Duke's meal with "
        "a drawn sword, demanding food, and is shamed by a gentle reply. While he fetches Adam, Jaques "
        "reflects that ''all the world's a stage'' and traces the seven ages of man. The Duke then "
        "welcomes Orlando as the son of an old friend. ",

        "        BACK AT COURT Frederick suspects that Orlando has run off with the cousins. He "
        "confiscates Oliver's lands and gives him a year to bring his brother in, dead or alive. Orlando, "
        "meanwhile, is carving Rosalind's name on the trees of Arden and hanging bad verses from their "
        "branches. Touchstone parodies the poems, but Rosalind is overjoyed to learn from Celia who wrote "
        "them. Instead of giving up her disguise, she accosts Orlando as the saucy Ganymede and tells him "
        "that he does not look like a lover at all. Love is ''merely a madness,'' she says, and she can "
        "cure it, if he will come to her cottage every day, call her Rosalind and woo her. He has no wish "
        "to be cured, but he agrees. Touchstone is conducting a plainer courtship of Audrey, a goatherd. "
        "He hopes that a slipshod wedding under a tree will give him an excuse to leave her later, but "
        "Jaques steps in and persuades him to wait for a good priest.",
    },
    .page2{
        "        WAITING FOR ORLANDO, who has failed to come, Rosalind is taken by Corin to watch Phebe "
        "scorning Silvius. She cannot resist interfering, and advises the proud shepherdess to be grateful "
        "for so devoted a lover: ''Sell when you can: you are not for all markets.'' Phebe promptly falls "
        "in love with Ganymede. When Orlando turns up at last, Rosalind scolds him for his lateness and "
        "begins the treatment. He says that he will die if he is refused, and she retorts that ''men have "
        "died from time to time and worms have eaten them, but not for love.'' She has Celia play the "
        "priest in a mock wedding, then warns him how jealous and giddy a wife she will be. Once he has "
        "gone to dine with the Duke, promising to be back by two, she confesses to Celia how deeply she "
        "loves him. Two o'clock brings only Silvius, with what he takes to be an angry note from Phebe. It "
        "proves to be a love letter, and Rosalind sends him back with the order that Phebe must love him "
        "instead.",

        "        A STRANGER APPEARS with a bloodstained handkerchief and explains the delay. Orlando came "
        "upon a ragged man asleep under an oak, with a snake round his neck and a lioness crouching "
        "nearby. The snake slid off, and Orlando saw that the sleeper was Oliver. Twice he turned to go, "
        "but in the end he fought the lioness and was wounded in the arm. The stranger is Oliver himself, "
        "now repentant and reconciled with his brother. Rosalind faints at the story, and then tries to "
        "pass it off as acting. Touchstone scares off William, his rival for Audrey. Oliver and Celia, "
        "meanwhile, have fallen in love at first sight. They are to marry the next day, and Oliver means "
        "to give Orlando the estate and live as a shepherd. Their happiness makes Orlando tired of "
        "pretending: ''I can live no longer by thinking.'' So Ganymede, claiming to have studied magic, "
        "promises him the real Rosalind as his bride at the same ceremony.",

        "        ON THE WEDDING DAY Ganymede makes the Duke promise to give his daughter to Orlando, and "
        "makes Phebe agree to take Silvius if she should refuse Ganymede. The cousins slip away, and "
        "Touchstone fills the time by explaining how courtiers quarrel without ever fighting. Then Hymen, "
        "the god of marriage, leads the ladies back as their true selves. Rosalind gives herself to her "
        "father and to Orlando, Phebe keeps her word, and four couples are joined, Touchstone and Audrey "
        "among them. Sir Rowland's second son now arrives with good news. Frederick was marching on the "
        "forest to kill his brother when he met an aged holy man, who persuaded him to renounce the world "
        "and give back the crown. The exiles will have their lands again, and Orlando is heir to a "
        "dukedom. Only Jaques will not stay for the dancing, choosing to join Frederick in his retreat. "
        "Rosalind remains to speak the epilogue and coax applause from the audience.",
    },
    .notes =
        "Setting: France, at Oliver's house and Duke Frederick's court, but chiefly in the Forest of "
        "Arden. Date written: about 1599 or 1600. Main source: ROSALYNDE, by Thomas Lodge (1590), a prose "
        "romance based in turn on the medieval TALE OF GAMELYN. Wendlecote added Jaques, Touchstone and "
        "Audrey, who have no counterpart in Lodge's story.",
};
