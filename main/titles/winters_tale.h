/*
 * Supplies the text for The Winter's Tale as one constant record: menu item, caption and group,
 * title, two pages of synopsis and a note on settings, date and main source. It contains no
 * functions, and its content is fixed when the program is compiled. The synopsis goes through the
 * play in sequence, three paragraphs to a page. The first page covers Leontes's jealousy, the loss
 * of Perdita and the leap of sixteen years, ending as Autolycus robs the Clown; the second starts
 * at the sheep-shearing feast and ends with the statue. Later paragraphs rely on people introduced
 * in earlier ones.
 */
#pragma once

#include "main/title_table.h"

/* Inside the page lists a comma is what separates paragraphs, and it is easy to lose among so many
   lines of text. If the comma after "who helps him up." style endings is dropped between two
   paragraphs, the compiler joins them into one without complaint, and the eight-space indent ends
   up in the middle of a line. A stray comma after an ordinary line does the opposite and makes an
   extra paragraph. The note is a single string made of two literals, and it starts without the
   indent that the synopsis paragraphs carry. */
inline constexpr TitleEntry wintersTale{
    .menuItem = "mnuWinter",
    .group = MenuGroup::Comedies,
    .menuCaption = "The Winter's Tale",
    .title = "The Winter's Tale",
    .page1{
        "        FOR NINE MONTHS Polixenes, King of Bohemia, has been the guest of his boyhood friend "
        "Leontes, King of Sicilia. Leontes cannot persuade him to stay another week, but Hermione, the "
        "queen, succeeds with a few teasing words, and her husband is seized by a wild jealousy. ''Too "
        "hot, too hot!'' he mutters, watching their hands touch. Within minutes he is certain that they "
        "are lovers, and he comes to believe that the child she is carrying is not his own. He orders his "
        "trusted counsellor Camillo to poison the visitor. Unable to reason with his master, Camillo "
        "promises to do it, but then warns Polixenes and sails with him for Bohemia that night. Leontes "
        "sees their flight as proof. He bursts in as his little son, Mamillius, is telling Hermione a "
        "story, has the boy taken from her, calls her an adulteress and sends her to prison. His lords "
        "protest, but he has already sent to Apollo's oracle at Delphos, sure that the god will bear him "
        "out.",

        "        IN PRISON the queen gives birth to a daughter. Her fearless friend Paulina carries the "
        "baby to Leontes, hoping that the sight will soften him, but he calls it a bastard and orders it "
        "to be burnt. When his lords kneel to him, he makes Paulina's husband, Antigonus, swear instead to "
        "abandon it in some remote place abroad. Still weak from childbirth, Hermione is put on public "
        "trial for adultery and treason. She defends herself with dignity and appeals to the oracle. It "
        "declares that she is chaste, that Leontes is a jealous tyrant, and that he ''shall live without "
        "an heir, if that which is lost be not found.'' No sooner has the king called this a lie than word "
        "comes that Mamillius, sick with fear for his mother, has died. Hermione collapses and is carried "
        "out. Leontes sees his injustice at last, but Paulina returns to tell him that the queen too is "
        "dead. Broken, he vows to weep daily at the grave of his wife and son. ",

        "        ANTIGONUS LANDS in Bohemia, where Hermione has told him in a dream to leave the child and "
        "to name her Perdita, the lost one. He lays her down with a store of gold and tokens of her birth, "
        "and is chased and killed by a bear, while his ship sinks with all hands in a storm. An old "
        "shepherd finds the baby, and he and his simple son, the Clown, take her in. Time now comes "
        "forward in person to turn his glass and pass over sixteen years. Perdita has grown up as the "
        "shepherd's daughter, and Polixenes's son, Prince Florizel, has fallen in love with her. Troubled "
        "by the prince's absences from court, the king persuades the homesick Camillo to go with him in "
        "disguise to the cottage. Also in the neighbourhood is Autolycus, once Florizel's servant and now "
        "''a snapper-up of unconsidered trifles.'' Meeting the Clown, who is off to buy spices for the "
        "sheep-shearing feast, he pretends he has been robbed and beaten, and picks the pocket of the man "
        "who helps him up.",
    },
    .page2{
        "        AT THE FEAST Perdita welcomes the two strangers with flowers, and even Polixenes thinks "
        "her ''Too noble for this place.'' Autolycus, dressed as a pedlar, sells ribbons and ballads and "
        "cuts purses. Florizel, who passes as a countryman named Doricles, asks the guests to witness his "
        "betrothal, but will not hear of consulting his father. The king throws off his disguise, "
        "threatens to disinherit his son and to hang the shepherd, and promises Perdita a cruel death if "
        "the courtship continues. Florizel resolves to give up the crown and elope. Camillo advises him to "
        "sail to Sicilia and has him change clothes with Autolycus, but then, keen to see his own land, "
        "sets Polixenes on his trail. The terrified shepherd decides to show the king the tokens which "
        "prove that Perdita is only a foundling. But Autolycus, now posing as a courtier, frightens him "
        "and his son with talk of torture, takes their gold and leads them aboard the prince's ship.",

        "        LEONTES STILL MOURNS in Sicilia. His lords urge him to wed again for the sake of an heir, "
        "but Paulina reminds him of the oracle and makes him swear never to marry without her consent. He "
        "joyfully welcomes Florizel, who claims to bring greetings from Polixenes and presents Perdita as "
        "his wife, a Libyan princess. Then comes news that Polixenes is in the city and demands his son's "
        "arrest. The lovers admit that they are not married, and Leontes, much drawn to the girl, agrees "
        "to plead for them. What follows is reported by three gentlemen of the court. The shepherd's "
        "bundle has been opened, and Hermione's mantle, her jewel and letters in the hand of Antigonus "
        "have proved Perdita to be the lost princess. The kings are reconciled in tears, and Paulina has "
        "learnt at last how her husband died. The shepherd and the Clown, raised to the rank of gentlemen, "
        "grandly promise to put in a good word for a humbled Autolycus.",

        "        PERDITA LONGS to see a statue of her mother which is said to be newly finished, and the "
        "royal party goes to Paulina's house, where it stands in a chapel. When the curtain is drawn back, "
        "Leontes is struck silent by the likeness, though he notices that the face is more wrinkled than "
        "he remembers. Perdita kneels for its blessing. The king fancies that it breathes, and has to be "
        "stopped from kissing it. Paulina offers to make it move, but tells him, ''It is required you do "
        "awake your faith.'' She calls for music, and the figure steps down and embraces him. ''O, she's "
        "warm!'' he cries. Hermione is alive. Her only words are a prayer and a greeting for her daughter: "
        "she has preserved herself all these years because the oracle gave hope that her child was living. "
        "Paulina means to spend her old age mourning Antigonus, but Leontes matches her with Camillo. He "
        "begs pardon of Hermione and Polixenes, presents Florizel as Perdita's future husband, and asks "
        "Paulina to lead them all away.",
    },
    .notes =
        "Settings: Sicilia and Bohemia, over sixteen years. Date written: about 1610-11. Main source: "
        "PANDOSTO, THE TRIUMPH OF TIME, a very popular prose romance by Robert Greene (1588).",
};
