/*
 * Provides the Measure for Measure entry: a constant that links a menu item in the Comedies group
 * to a title, a summary in two pages and a note on the play's background. It contains no logic,
 * and its values are fixed when the program is compiled, so it can be read at any point without
 * setup or a particular order of calls. Page1 closes with Claudio told to prepare for death, and
 * page2 begins with the disguised Duke's plan to prevent it. The shape of the record is set by
 * TitleEntry in main/title_table.h, so a change to that type's members has to be carried through
 * here.
 */
#pragma once

#include "main/title_table.h"

/* The fields are set by name, but C++ still requires the designators to follow the order in which
   TitleEntry declares its members, so moving .notes above .page1, say, would stop this from
   compiling. A designator that is left out is not an error by itself: the member takes its default
   initializer, or is initialized from empty braces if it has none, so a forgotten field may go
   unnoticed. The group is stated outright and not derived from the title or text. Likewise
   menuCaption and title hold the same words here but are separate fields, and editing one leaves
   the other as it was. */
inline constexpr TitleEntry measureForMeasure{
    .menuItem = "mnuMeasure",
    .group = MenuGroup::Comedies,
    .menuCaption = "Measure for Measure",
    .title = "Measure for Measure",
    .page1{
        "        DUKE VINCENTIO of Vienna announces that he must leave the city at once, and hands his "
        "powers to Angelo, a man of icy virtue, with the old lord Escalus as second in command. In fact "
        "the Duke stays, disguised as a friar. He has let the laws sleep for years and wants someone else "
        "to take the blame for waking them, but he is also curious to see whether power will change his "
        "deputy. Angelo begins by ordering the brothels in the suburbs to be pulled down, to the dismay of "
        "Mistress Overdone, who keeps one, and of her servant Pompey. Angelo also revives a statute that "
        "punishes fornication with death. Its first victim is Claudio, a young gentleman whose betrothed, "
        "Juliet, is pregnant. The couple have put off their wedding only because of a difficulty over her "
        "dowry. On his way to prison Claudio begs Lucio, a loose-tongued man about town, to find his "
        "sister, Isabella, who is that day entering a convent. Lucio hurries there and persuades her to go "
        "to Angelo and plead for her brother's life.",

        "        ESCALUS URGES MERCY, but Angelo replies that he would expect to die himself if he "
        "committed the same offence, and sets Claudio's execution for the morning. He has no patience with "
        "a case in which the muddled constable Elbow brings in Pompey as one of ''two notorious "
        "benefactors,'' and he leaves it to Escalus, who lets the pimp off with a warning. Then Isabella "
        "comes. She hates her brother's sin and almost gives up at the first refusal, but with Lucio "
        "prompting her she grows eloquent. She asks how Angelo would fare if God judged him as he is, "
        "denounces ''man, proud man, drest in a little brief authority,'' and tells him to search his own "
        "heart for a fault like Claudio's. He bids her return the next day. Left alone, he is horrified to "
        "find that he desires her, and that it is her very goodness that tempts him. The disguised Duke, "
        "meanwhile, has gained entry to the prison, where he hears Juliet confess her love and repentance.",

        "        AT THEIR SECOND MEETING Angelo hints at a bargain and, when Isabella fails to understand "
        "him, puts it plainly: Claudio shall live if she will sleep with him. She threatens to expose him. "
        "''Who will believe thee, Isabel?'' he answers, adding that if she refuses, her brother will die "
        "by slow torture. She would rather lose her life than her chastity, and is sure that Claudio will "
        "agree. In the prison the disguised Duke has been teaching the young man to welcome death, and he "
        "stays to eavesdrop when Isabella brings her news. At first Claudio is as indignant as she hoped. "
        "Then he begins to imagine what it is ''to die, and go we know not where,'' and his courage fails: "
        "''Sweet sister, let me live.'' She calls him a beast and a coward and says that the sooner he "
        "dies the better. The Duke steps in, pretends that Angelo wanted only to test her, and bids "
        "Claudio prepare to die.",
    },
    .page2{
        "         ''VIRTUE IS BOLD, and goodness never fearful,'' the disguised Duke tells Isabella, and "
        "he proposes a plan. Angelo was once betrothed to a lady named Mariana, but when her dowry was "
        "lost in a shipwreck he abandoned her, pretending that she was unchaste. Yet she loves him still. "
        "Isabella is to accept Angelo's terms, provided that the meeting is brief, dark and silent, and "
        "Mariana will go in her place. Outside the prison the Duke rebukes Pompey, who has been arrested "
        "again, and then has to listen while Lucio, who claims to know the absent ruler intimately, "
        "describes him as a lecher, a drunkard and a fool. Mistress Overdone, also on her way to jail, "
        "reveals that Lucio has fathered a child on a woman whom he had promised to marry. Isabella "
        "obtains the keys to Angelo's garden and takes them to the lonely moated grange where Mariana "
        "lives. Assured that her old contract makes the deed no sin, Mariana keeps the midnight "
        "appointment.",

        "        NO PARDON COMES. Fearing Claudio's revenge, Angelo sends orders for him to be executed at "
        "four in the morning and demands to see the head. The Duke persuades the Provost, who governs the "
        "prison, to behead the murderer Barnardine instead. But Barnardine, roused by Pompey, the "
        "hangman's new assistant, has been drinking all night and flatly declines to die. Fortunately a "
        "pirate who resembles Claudio has just died of fever, so his head goes to Angelo. The Duke falsely "
        "tells Isabella that her brother is dead, and writes to announce his own return. At the city gate, "
        "where he appears as himself and praises Angelo, she cries out for justice, claiming as instructed "
        "that she gave herself to the deputy. The Duke pretends to disbelieve her and has her arrested. "
        "Mariana then unveils and swears that it was she who slept with Angelo. He denies the charge, and "
        "the Duke withdraws, leaving him to punish his accusers.",

        "        RETURNING AS THE FRIAR, the Duke is accused of inciting the women and is ordered to "
        "prison. Lucio tugs off the hood and reveals him. Angelo at once confesses and asks for death. The "
        "Duke makes him marry Mariana, then sentences him to the block: ''An Angelo for Claudio, death for "
        "death!'' Mariana pleads in vain for her husband and begs Isabella to join her. Though she still "
        "thinks that her brother has been killed, Isabella kneels and asks for mercy on Angelo. The "
        "Provost now brings in Barnardine, who is pardoned, and a muffled prisoner, who proves to be "
        "Claudio. So Angelo is spared and urged to love his wife, and Claudio is freed to marry Juliet. "
        "Lucio, threatened with whipping and hanging for his slanders, is let off both, but must marry the "
        "prostitute who bore his child, a fate that he thinks just as bad. The Duke twice asks Isabella to "
        "be his wife, but the play gives her no word of reply.",
    },
    .notes =
        "Setting: the city of Vienna. Date written: about 1604; possibly revised later by Thomas "
        "Middleton. Main sources: PROMOS AND CASSANDRA, a play by George Whetstone (1578); a tale in "
        "HECATOMMITHI, by Giraldi Cinthio (1565).",
};
