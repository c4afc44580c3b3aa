/*
 * Defines the constant data for one play in the comedies group: how it is labelled in the menu, a
 * synopsis spread over two pages, and a note on its setting, date and sources. Nothing is computed
 * at run time, and the synopsis is meant to be read straight through, since page two takes up a
 * dispute prepared at the end of page one. There the goldsmith leaves the chain with the wrong
 * twin, and page two opens with the other twin being asked to pay for it. Moving paragraphs
 * between pages or reordering them would therefore break the story.
 */
#pragma once

#include "main/title_table.h"

/* Being inline, this variable may be defined in a header that several source files include, and
   they all share one object; constexpr also makes it const and requires an initializer the
   compiler can evaluate. Quoted speech is marked with two apostrophes, which need no escaping,
   whereas a bare double quote would end the literal. A quotation may open in one fragment and
   close in a later one, as ''like a drop of water does, so check both ends when rewrapping. The
   menu caption and the title hold the same words but are separate strings, so a renaming has to be
   made in both. */
inline constexpr TitleEntry comedyOfErrors{
    .menuItem = "mnuComedy",
    .group = MenuGroup::Comedies,
    .menuCaption = "The Comedy of Errors",
    .title = "The Comedy of Errors",
    .page1{
        "        AN OLD MERCHANT of Syracuse, Aegeon, has been caught in Ephesus, where the law condemns "
        "any Syracusan to die unless he can pay a thousand marks. Duke Solinus asks why he came, and hears "
        "a sad tale. Long ago Aegeon's wife bore identical twin sons, and he bought a poor woman's twin "
        "boys, who were just as alike, to be their servants. Then the family was shipwrecked. Each parent "
        "was lashed to one end of a mast with one son and one servant, but a rock split the mast and the "
        "two parties were picked up by separate ships. The boys whom Aegeon saved grew up bearing the "
        "names of their lost brothers, so that both sons are called Antipholus and both servants Dromio. "
        "At eighteen his Antipholus set off with Dromio to look for the missing pair, and Aegeon has spent "
        "five summers wandering in search of his family. The Duke pities him but cannot set the law aside. "
        "He gives the old man until the end of the day to beg or borrow his ransom.",

        "        UNKNOWN TO AEGEON, both his sons are in town. The lost one is a respected citizen of "
        "Ephesus, and the other has only just landed, feeling ''like a drop of water that in the ocean "
        "seeks another drop.'' This Antipholus of Syracuse sends his Dromio to their inn with his gold. "
        "Soon Dromio of Ephesus, taking him for his own master, calls him to dinner, denies having had any "
        "money and is beaten. The servant reports to his mistress, Adriana, that her husband has gone mad. "
        "She suspects another woman, and has no use for the wifely patience preached by her unmarried "
        "sister, Luciana. Meanwhile the traveller meets his own Dromio again and beats him for joking "
        "about a dinner and a wife. Then the sisters appear, and Adriana passionately reproaches the "
        "stranger for neglecting her. Astonished that she knows his name, and wondering if he is dreaming, "
        "he goes in to dine with her, while his Dromio is set to guard the gate.",

        "        THE REAL HUSBAND now comes home with his servant and two guests, the merchant Balthazar "
        "and Angelo, a goldsmith who is making a chain for Adriana. He finds the door locked and is "
        "insulted from within by a porter who claims to be Dromio. Balthazar dissuades him from breaking "
        "in, for fear of scandal, so he goes off to dine with a courtesan, meaning to give her the chain "
        "to spite his wife. At the house Luciana begs her supposed brother-in-law at least to pretend that "
        "he loves Adriana, and is shocked when he proposes to her instead. His Dromio has been claimed in "
        "marriage by Nell, the kitchen maid, who is ''spherical, like a globe'' and knows every mark on "
        "his body. Master and man conclude that the town is full of witches, and Dromio is sent to find a "
        "ship sailing that night. As Antipholus of Syracuse waits, Angelo arrives and hands him the chain. "
        "He protests that he never ordered it, but the goldsmith laughs and leaves it with him.",
    },
    .page2{
        "        PRESSED FOR A DEBT by another merchant, Angelo asks Antipholus of Ephesus to pay for the "
        "chain. Antipholus, who has just sent his servant to buy a rope's end to use on his household, "
        "angrily denies having received any chain, and the goldsmith has him arrested. At this point "
        "Dromio of Syracuse arrives to announce that their ship is ready, and is packed off to Adriana for "
        "bail. Told that her husband has tried to woo her sister, she has been calling him bitter names, "
        "only to admit, ''My heart prays for him, though my tongue do curse.'' She sends the money, but "
        "Dromio delivers it to his own master, who is already unnerved by the strangers who greet him in "
        "the street and offer him money. When the courtesan asks for the chain, which she was promised in "
        "exchange for a diamond ring, the two Syracusans take her for the devil and run away. Unwilling to "
        "lose a ring worth forty ducats, she goes to tell Adriana that Antipholus is a lunatic and has "
        "taken it by force. ",

        "        INSTEAD OF BAIL the prisoner gets a rope, and he is thrashing his Dromio when Adriana "
        "arrives with Doctor Pinch, an exorcist. She insists that her husband dined at home, he swears "
        "that she locked him out, and Pinch declares both master and man possessed. They are bound and "
        "carried off to a dark room. When the Syracusans then appear with drawn swords, everyone supposes "
        "that the madmen have broken loose, and flees. Next Angelo sees the chain on the traveller, who is "
        "called a liar by the goldsmith's creditor and is about to fight him when Adriana returns with "
        "help. The Syracusans dash into a priory. Its Abbess comes out and leads Adriana on to boast of "
        "how often she has scolded her husband, then tells her that such jealous nagging has driven him "
        "mad. The Abbess refuses to give up a man who has taken sanctuary. It is now five o'clock, and the "
        "Duke is approaching with Aegeon and the headsman.",

        "        ADRIANA APPEALS to the Duke, only to see her husband rush up from another direction. He "
        "has gnawed through his bonds and singed off Pinch's beard, and he too demands justice. The "
        "witnesses contradict one another until the Duke decides that they must all be stark mad. Aegeon "
        "thinks that he sees the son he brought up, and is heartbroken when the man denies knowing him. "
        "Then the Abbess leads out the Syracusans, and the twins stand face to face. ''I see two "
        "husbands,'' says Adriana. The Abbess has a surprise of her own, for she is Aemilia, Aegeon's "
        "wife, from whom fishermen stole the two babies after the wreck. The chain, the bail and the ring "
        "are accounted for, the Duke pardons Aegeon without a ransom, and Antipholus of Syracuse renews "
        "his suit to Luciana. Aemilia invites everyone in to a feast. The two Dromios, left to the last, "
        "cannot tell which is the elder and should lead the way, so they agree to go ''hand in hand, not "
        "one before another.''",
    },
    .notes =
        "Setting: Ephesus, in Asia Minor, during a single day. Date written: by 1594, when it was acted at "
        "Gray's Inn. Main sources: MENAECHMI and AMPHITRUO, by Plautus; CONFESSIO AMANTIS, by John Gower.",
};
