/*
 * Holds the entry for The Two Gentlemen of Verona as a compile-time constant: the menu item and
 * caption that stand for it, its group among the comedies, its title, a synopsis on two pages and
 * a note on setting, date and sources. Nothing here runs; other code takes what it needs from the
 * TitleEntry fields. The plot is told in order through three paragraphs per page. Page one stops
 * after Proteus has turned on Valentine and begun advising Thurio, and page two opens with the
 * outlaws in the forest, so text moved between pages has to respect that break.
 */
#pragma once

#include "main/title_table.h"

/* The designated initialisers have to follow the order in which TitleEntry declares its members,
   so a field can't be moved here just for readability, and one left out silently takes its default
   value. The caption for the menu and the title are separate fields that happen to hold the same
   words, so a change of wording has to be made in both. Quotations are set between doubled
   apostrophes, which need no escaping inside a C++ string and stay distinct from the single
   apostrophe in words such as "Duke's". A plain double quote would end the literal. */
inline constexpr TitleEntry twoGentlemen{
    .menuItem = "mnuTwoGentlemen",
    .group = MenuGroup::Comedies,
    .menuCaption = "The Two Gentlemen of Verona",
    .title = "The Two Gentlemen of Verona",
    .page1{
        "        TWO YOUNG FRIENDS of Verona are taking their leave. Valentine, who laughs at love and "
        "holds that ''Home-keeping youth have ever homely wits,'' is off to see the world at the court of "
        "Milan. Proteus stays behind because he cannot bear to leave a lady named Julia. She loves him "
        "too, but thinks it immodest to say so. When her maid, Lucetta, brings her a letter from him, she "
        "feigns anger and tears it up, and as soon as she is alone she searches among the scraps and "
        "kisses them. At last she writes back. Proteus is reading her answer when his father, Antonio, "
        "asks what it is, and he pretends that it is an invitation from Valentine. The lie is unlucky, for "
        "Antonio has just decided that his son needs to travel, and orders him to leave for Milan the next "
        "day. The lovers exchange rings, and Proteus swears to be always true. His servant Launce follows "
        "him in tears, complaining that the whole household wept at the parting except his hard-hearted "
        "dog, Crab.",

        "        IN MILAN, meanwhile, Valentine has fallen in love with Silvia, the Duke's daughter. She "
        "asks him to write some lines for her to a secret friend and then hands them back to him, and his "
        "page, Speed, has to explain that she has made him write a love letter to himself. Her father, who "
        "locks her in a tower every night, intends her for the rich and foolish Thurio, so the lovers "
        "become engaged in secret. When Proteus arrives, Valentine presents him to Silvia and confides "
        "that he means to climb to her window by a rope ladder and carry her off. But a single meeting has "
        "been enough to drive Julia from Proteus's heart. Arguing that ''I to myself am dearer than a "
        "friend,'' he resolves to betray the plan and win Silvia. Back in Verona, Julia can endure the "
        "separation no longer. She waves aside Lucetta's doubts about men's oaths and prepares to follow "
        "Proteus, dressed for safety as a page.",

        "        WARNED BY PROTEUS, the Duke stops Valentine on his way to the elopement and asks for "
        "advice: how might an ageing suitor reach a lady who is locked up at night in a high room? "
        "Valentine recommends a rope ladder, which can be carried under a cloak. The Duke insists on "
        "trying on Valentine's own cloak, finds the ladder and a letter to Silvia, and banishes the young "
        "man on the spot. Proteus, all sympathy, sees his friend to the city gate, while Launce, who "
        "suspects that his master is ''a kind of a knave,'' lingers with Speed over a list of the virtues "
        "and vices of a milkmaid he hopes to marry. Silvia now despises Thurio more than ever, and the "
        "Duke turns to Proteus for help. Proteus suggests slandering Valentine to her and, with a show of "
        "reluctance, takes on the task, which will allow him to visit her often. He also advises Thurio to "
        "try sonnets, and to bring musicians to her window after dark.",
    },
    .page2{
        "        OUTLAWS WAYLAY VALENTINE and Speed in a forest near Mantua. Valentine tells them, "
        "untruly, that he was banished for killing a man in a fair fight, and they are so struck by his "
        "looks and his gift for languages that they offer him a choice between being their captain and "
        "being killed. He accepts, on condition that they harm no women or poor travellers. Julia reaches "
        "Milan in her boy's clothes, and the host of her inn takes her out at night to hear some music. It "
        "is Thurio's serenade, ''Who is Silvia?'' and Proteus is among the performers. Hidden in the "
        "shadows, she listens as he stays behind to plead his own love. Silvia calls him a ''subtle, "
        "perjured, false, disloyal man,'' whereupon he pretends that his former lady and Valentine are "
        "dead. Silvia scornfully consents to send him her portrait. Early next morning she asks Sir "
        "Eglamour, a knight who has vowed chastity on the grave of his own true love, to escort her to "
        "Mantua in search of Valentine.",

        "        LAUNCE IS ROBBED of the little dog that Proteus meant as a present for Silvia, and so he "
        "offers her Crab instead. Crab steals a capon's leg from her plate, and when he wets the floor "
        "under the Duke's table, Launce takes the blame and the whipping to save him. In need of a better "
        "messenger, Proteus hires a youth called Sebastian, never guessing this is Julia, and sends his "
        "new page to Silvia with a love letter and the very ring that Julia gave him. Silvia hands over "
        "the portrait, but she tears up the letter, refuses the ring and weeps to hear of the forsaken "
        "lady in Verona. Julia, left to compare the painted face with her own, cannot hate so kind a "
        "rival. That evening, on the pretext of going to confession, Silvia meets Eglamour at a friar's "
        "cell and slips out of the city. The Duke rides after her with Thurio and Proteus, and Julia "
        "follows them. In the forest the outlaws seize Silvia, while her protector takes to his heels.",

        "        PROTEUS RESCUES SILVIA and asks for a kind look as his reward. When she still spurns him, "
        "he tries to rape her. Valentine, who has been watching unseen, steps out to stop him and "
        "denounces his treachery. Proteus begs forgiveness, and Valentine not only grants it at once but "
        "adds, ''All that was mine in Silvia I give thee.'' Silvia says nothing, but the page faints. On "
        "reviving, Julia holds out the ring that Proteus gave her in Verona and reveals who she is, and he "
        "returns in shame to his first love. The outlaws now bring in the Duke and Thurio as prisoners. "
        "Thurio claims Silvia, but gives her up the moment Valentine threatens him. Disgusted by such "
        "cowardice, the Duke bestows her on Valentine and, at his request, pardons the outlaws. The whole "
        "company sets off for Milan, where the two couples will marry on the same day: ''One feast, one "
        "house, one mutual happiness.''",
    },
    .notes =
        "Setting: Verona, Milan and the forest near Mantua. Date written: about 1590-93. Sources: DIANA, "
        "by Jorge de Montemayor (1559); probably also THE GOVERNOR, by Sir Thomas Elyot (1531).",
};
