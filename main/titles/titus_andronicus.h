/*
 * Defines the constant entry for a Roman tragedy, from the name of its menu item to a note on its
 * sources. The six paragraphs form one chain of revenge: page1 ends with Titus maimed, bereaved
 * and seemingly losing his mind, and page2 begins with Lavinia naming her attackers and ends with
 * the punishment of Aaron. The record has no logic, so an edit changes only data. As the
 * definition sits in a header, though, each source file that includes it must be rebuilt after an
 * edit, because an inline variable must have the same definition in all of them.
 */
#pragma once

#include "main/title_table.h"

/* menuItem is a plain string, so a slip in "mnuTitus" would still compile, whereas a misspelt
   MenuGroup value would not. A quotation may run across the break between two pieces: "''not " and
   "another tear to shed.''" join into one, so both halves and the blank between them must be kept
   when lines are rewrapped. The comma after the last text of each page is a trailing comma, which
   C++ allows in a braced list. It adds no empty fourth text: page1 and page2 have three each. The
   notes carry no indent, unlike the paragraphs of the story. */
inline constexpr TitleEntry titusAndronicus{
    .menuItem = "mnuTitus",
    .group = MenuGroup::Tragedies,
    .menuCaption = "Titus Andronicus",
    .title = "Titus Andronicus",
    .page1{
        "        TWO BROTHERS, Saturninus and Bassianus, are competing for their late father's throne when "
        "the old general Titus Andronicus returns to Rome from ten years of war against the Goths. He has "
        "lost twenty-one of his twenty-five sons in battle. Among his captives are Tamora, Queen of the "
        "Goths, her three sons and her secret lover, Aaron the Moor. To appease the spirits of his dead, "
        "Titus has her eldest son, Alarbus, hacked to pieces and burned, although she begs on her knees "
        "for mercy. The people want Titus as emperor, but he pleads his age and names Saturninus, the "
        "elder prince, who offers in return to marry the general's daughter Lavinia. Titus agrees, but she "
        "is betrothed to Bassianus, who carries her off with the help of her brothers and her uncle, the "
        "tribune Marcus. Titus calls this treason and stabs his youngest son Mutius to death for barring "
        "the way. The insulted emperor turns against the whole family and marries Tamora instead.",

        "        THE NEW EMPRESS pretends to reconcile everyone, but she whispers to her husband, ''I'll "
        "find a day to massacre them all.'' Her surviving sons, Demetrius and Chiron, both lust after "
        "Lavinia, and Aaron advises them to stop quarrelling and take her by force during the next day's "
        "hunt. In the forest Bassianus and Lavinia, now married, come upon Tamora with her lover and taunt "
        "her. Her sons stab Bassianus and throw his body into a pit. Lavinia pleads to be killed rather "
        "than violated, but Tamora, remembering how her own tears were ignored, refuses. The brothers rape "
        "Lavinia, then cut out her tongue and cut off her hands so that she cannot name them. Meanwhile "
        "Aaron lures two of Titus's sons, Martius and Quintus, to the pit, where they fall in beside the "
        "corpse. A forged letter and a planted bag of gold convince Saturninus that they are the "
        "murderers. Marcus finds his niece wandering in the forest.",

        "        TITUS LIES in the street and pleads for his condemned sons, but the judges walk past him. "
        "Lucius, his only other living son, is banished for trying to rescue them, and Titus calls him "
        "lucky to be leaving ''a wilderness of tigers.'' Then Marcus brings Lavinia to her father. As the "
        "family weeps over her, Aaron announces that the emperor will spare the prisoners if Titus, Marcus "
        "or Lucius will send him a severed hand. All three volunteer, and while the other two go for an "
        "axe, Titus gives Aaron his hand to cut off. The promise is a cruel lie. A messenger soon brings "
        "the hand back, together with the heads of Martius and Quintus. Titus laughs, because he has ''not "
        "another tear to shed.'' He swears revenge and sends Lucius to raise an army among their old "
        "enemies, the Goths. At home, Titus's mind seems to give way. He rages at Marcus for killing a "
        "harmless fly, which may have had a father and mother, but on hearing that it was black like Aaron "
        "he stabs at it himself. ",
    },
    .page2{
        "        LAVINIA FINDS A WAY to tell her story. She chases her young nephew for his copy of Ovid "
        "and turns to the tale of Philomela, who was raped and had her tongue cut out. Then, holding a "
        "staff in her mouth and guiding it with her stumps, she writes her attackers' names in the sand. "
        "Titus sends the pair a gift of weapons wrapped in verses, a hint that only Aaron understands. "
        "Tamora gives birth to a boy whose dark skin shows that he is not the emperor's, and she sends him "
        "to Aaron to be killed. Aaron protects his son at sword's point, murders the nurse to silence her, "
        "arranges for a white baby to pass as the royal heir and carries his own off towards the Goths. "
        "Titus, crying that Justice has left the earth, has his kinsmen shoot arrows bearing petitions to "
        "the gods, but Marcus has them aim at the palace. The angry Saturninus hangs a poor pigeon-carrier "
        "for bringing him a note from Titus, but loses his nerve on learning that Lucius is marching on "
        "Rome with an army of Goths.",

        "        A GOTH SOLDIER captures Aaron hiding with the baby in a ruined monastery. Lucius is about "
        "to hang them both, but in return for an oath that the child will live, Aaron reveals what he and "
        "Tamora's family have done, regretting only that he cannot commit ''ten thousand more'' crimes. In "
        "Rome, Tamora believes that Titus is mad enough to be tricked into parting Lucius from his troops. "
        "She comes to his house disguised as the spirit of Revenge, with her sons as Rape and Murder, and "
        "promises to deliver his enemies to him if he will invite Lucius to a banquet. Titus knows all "
        "three perfectly well. He plays along, sends Marcus with the invitation and insists that her two "
        "attendants stay behind. Once she has gone, he has Chiron and Demetrius bound and gagged, and "
        "tells them that he will grind their bones for pastry and bake their heads in it for their mother "
        "to eat. He cuts their throats while Lavinia holds the basin for the blood.",

        "        DRESSED AS A COOK, Titus serves the emperor and empress at his table, where Lucius has "
        "come for a parley. He asks Saturninus whether the Roman father Virginius was right to kill his "
        "violated daughter. Told that he was, Titus kills the veiled Lavinia before the guests and names "
        "the men who raped her. When the emperor demands that they be fetched, Titus replies, ''Why, there "
        "they are both, baked in that pie,'' from which their mother has just eaten. He stabs Tamora, "
        "Saturninus kills him, and Lucius kills Saturninus. In the ensuing uproar, Marcus and Lucius tell "
        "the people the entire story and show them Aaron's child as proof. Lucius is proclaimed emperor. "
        "He mourns his father, who is to lie with Lavinia in the family tomb, and orders Tamora's body "
        "thrown to the beasts and birds. Aaron, sentenced to be buried breast-deep and starved, is defiant "
        "to the end: ''If one good deed in all my life I did, I do repent it from my very soul.''",
    },
    .notes =
        "Settings: Rome and the country near it, under the late empire. Date written: about 1592, probably "
        "with George Peele. Main sources: METAMORPHOSES, by Ovid (about AD 8); probably THYESTES, by "
        "Seneca (first century). The plot is not historical.",
};
