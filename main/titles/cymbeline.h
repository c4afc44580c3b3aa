/*
 * Declares the constant entry for a play filed under the tragedies, with its labels, a two-page
 * plot summary and a note on settings, date and sources. Page one lays out facts that page two
 * relies on without explaining them again, among them the drug that only imitates death, the
 * stolen princes and the ring and bracelet. Cutting one of these from the first page would leave a
 * later event without its cause. The guard at the top matters because an inline variable may be
 * defined in many source files but only once in each, so a repeated inclusion must add nothing.
 */
#pragma once

#include "main/title_table.h"

/* The pages are brace lists with one string per paragraph, while the note is a single string
   assigned with an equals sign; a comma between the note's fragments would therefore not start a
   second paragraph but break the initializer. The source line breaks never reach the text, since
   the literals contain no newline characters, so rewrapping them changes nothing as long as the
   joining spaces survive: "from " followed by "their nursery" would otherwise read "fromtheir".
   Capitals set off the titles of works in the note, where the plain string has no markup for
   italics, and semicolons separate its three sources. */
inline constexpr TitleEntry cymbeline{
    .menuItem = "mnuCybeline",
    .group = MenuGroup::Tragedies,
    .menuCaption = "Cymbeline",
    .title = "Cymbeline",
    .page1{
        "        KING CYMBELINE of Britain has only one child left, for his two sons were stolen from "
        "their nursery twenty years ago. He means his daughter, Imogen, to marry his crass stepson, "
        "Cloten, but she has defied him and married Posthumus Leonatus, a poor but worthy orphan brought "
        "up at court. The angry king banishes him. At parting Imogen gives her husband her mother's "
        "diamond ring, and he gives her a bracelet and leaves his servant Pisanio to look after her. In "
        "Rome, Posthumus boasts of her virtue until an Italian named Iachimo bets ten thousand ducats "
        "against the ring that he can seduce her. Meanwhile Cloten's mother, the Queen, who only pretends "
        "to be Imogen's friend, asks the doctor Cornelius for poison. Mistrusting her, he supplies a drug "
        "that merely brings on a sleep like death. She gives it to Pisanio as a precious medicine, hoping "
        "to be rid of a man who remains faithful to his master.",

        "        IACHIMO ARRIVES in Britain, tells Imogen that her husband is spending her money on "
        "prostitutes, and offers himself as her revenge. When she turns on him in fury, he says that he "
        "was only testing her, and she relents so far as to keep in her bedroom his trunk, which he says "
        "is full of treasure. That night he climbs out of the trunk. While she sleeps, he lists the "
        "furnishings, slips the bracelet from her arm and notices a mole on her left breast. In the "
        "morning Cloten serenades her, and is enraged to be told that he is worth much less to her than "
        "Posthumus's ''meanest garment.'' Back in Rome, Iachimo unfolds his evidence piece by piece. "
        "Posthumus is convinced, gives up the ring and rails against all women. Britain, too, has a "
        "quarrel with Rome. Urged on by the Queen and Cloten, Cymbeline refuses to pay the yearly tribute "
        "owed to Augustus Caesar, and the ambassador, Caius Lucius, declares war.",

        "        POSTHUMUS ORDERS PISANIO to kill Imogen, and lures her to Wales with a letter saying that "
        "he is at Milford Haven. Near the port Pisanio shows her the order. She begs him to strike, but he "
        "persuades her to dress as a boy and seek service with Lucius, while he himself reports her dead. "
        "As a parting gift he hands her the Queen's medicine. At court, Cloten forces Pisanio to reveal "
        "where she has gone, and sets off in a suit of Posthumus's clothes, meaning to kill the husband "
        "and rape the wife. Lost and starving, Imogen stumbles on a cave, the home of an old hunter and "
        "two youths. The hunter is Belarius, a lord whom Cymbeline unjustly banished and who stole the "
        "king's sons in revenge. The youths are those princes, Guiderius and Arviragus, who know "
        "themselves only as Polydore and Cadwal and believe him to be their father. Imogen takes the name "
        "Fidele, and they love her at once as a brother, never dreaming that she is their sister.",
    },
    .page2{
        "        FEELING ILL, Imogen swallows some of the drug. Cloten comes upon the cave and picks a "
        "fight with Guiderius, who cuts off his head and throws it into a nearby stream. Then Arviragus "
        "finds Fidele apparently dead. The brothers speak the dirge ''Fear no more the heat o' the sun,'' "
        "and the two bodies are left side by side. Imogen wakes next to a headless man in her husband's "
        "clothes, and concludes that Pisanio and Cloten have murdered Posthumus. Lucius, now at the head "
        "of an invading army, finds her lying on the corpse and takes her as his page. At court the Queen "
        "falls into a fever over her vanished son, and Cymbeline must face the war without her. The "
        "princes insist on fighting for their country, and Belarius goes with them. Posthumus has landed "
        "with the Romans. Pisanio has sent him a bloodstained cloth as proof of Imogen's death, and though "
        "he still thinks her guilty, he bitterly repents. He dresses as a British peasant, resolved to die "
        "for her country.",

        "        IN THE BATTLE Posthumus disarms Iachimo but leaves him alive. The Britons flee and "
        "Cymbeline is taken, until Belarius and the princes make a stand in a narrow lane. With Posthumus "
        "at their side they rescue the king and turn the rout into victory. Still seeking death, Posthumus "
        "gives himself up as a Roman. As he sleeps in prison, the ghosts of his parents and brothers plead "
        "for him, and Jupiter descends on an eagle to say, ''Whom best I love I cross,'' and promise him "
        "happiness. He wakes to find a puzzling prophecy on his breast. Cymbeline is knighting the three "
        "strangers when Cornelius reports that the Queen has died, admitting that she never loved the king "
        "and meant to poison both him and Imogen to put Cloten on the throne. The Roman prisoners are led "
        "in to be executed, and Lucius begs only for the life of his page. Cymbeline spares the boy and "
        "offers him any one favour.",

        "        THE DISGUISED IMOGEN asks how Iachimo came by the ring. He confesses all, and Posthumus "
        "springs forward in anguish, calling himself a murderer. When she interrupts, he takes her for an "
        "insolent page and strikes her down, and Pisanio cries out her name. She revives, hears Cornelius "
        "clear Pisanio and explain the drug, and embraces Posthumus. Guiderius admits to killing Cloten "
        "and is condemned to death, so Belarius, to save him, must reveal who the youths are. A mole on "
        "the elder's neck is the proof. Cymbeline has all three of his children again and forgives "
        "Belarius, and Imogen gladly loses a kingdom to gain two brothers. Iachimo gives back the ring and "
        "bracelet, and Posthumus spares his life. ''Pardon's the word to all,'' says the king, and frees "
        "his prisoners. A soothsayer shows that Jupiter's prophecy has been fulfilled, and Cymbeline, "
        "although he has won the war, makes peace with Rome and promises to pay the tribute.",
    },
    .notes =
        "Settings: Cymbeline's court in ancient Britain, the Welsh uplands, and Rome. Date written: about "
        "1609-10. Main sources: CHRONICLES OF ENGLAND, SCOTLAND AND IRELAND, by Raphael Holinshed (1587); "
        "THE DECAMERON, by Giovanni Boccaccio (about 1353); the anonymous FREDERICK OF JENNEN.",
};
