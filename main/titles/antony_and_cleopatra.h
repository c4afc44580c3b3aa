/*
 * Holds the text for one tragedy, from its menu caption to the note on its source. It takes no
 * action itself: the main window reads the entry through the title table and spreads its parts
 * over the heading, the three panes and the notes box. Page 1 runs from Antony's life in
 * Alexandria to the defeat at Actium and its aftermath, and page 2 from Caesar's refusal to the
 * burial. Only the panes change when the reader turns the page, so the notes have to suit both
 * halves.
 */
#pragma once

#include "main/title_table.h"

/* The fields must stay in the order in which TitleEntry declares them, as designated initialisers
   require. A field left out would still compile: a text would be empty, and the group would become
   Comedies, the first enumerator. The entry stands eighteenth in the table, yet its item goes
   under Tragedies because the menu is built by comparing the group, not the position. The menu
   item's name is an identifier for searches and is never the text of the menu, which comes from
   menuCaption. The space that ends the middle block of page 1 is part of the text. */
inline constexpr TitleEntry antonyAndCleopatra{
    .menuItem = "mnuAntony",
    .group = MenuGroup::Tragedies,
    .menuCaption = "Antony and Cleopatra",
    .title = "Antony and Cleopatra",
    .page1{
        "        MARK ANTONY shares the rule of the Roman world with young Octavius Caesar and the feeble "
        "Lepidus, but he spends his days feasting in Alexandria with his lover Cleopatra, Queen of Egypt. "
        "One officer says that his general has become ''a strumpet's fool.'' When messengers arrive from "
        "Italy, Antony waves them away: ''Let Rome in Tiber melt.'' The news, once he hears it, is all "
        "bad. His wife Fulvia has made war on Caesar and has since died, the Parthians are overrunning "
        "Asia, and the rebel Sextus Pompey, son of Pompey the Great, commands the sea. Antony resolves to "
        "break his ''strong Egyptian fetters'' and go home. Cleopatra pretends to be sick, calls him a "
        "liar and taunts him for shedding no tears over Fulvia, but at last she wishes him victory and "
        "lets him go. While she pines and sends letters after him daily, Caesar complains to Lepidus that "
        "a man once famed for his hardiness drinks the nights away as pirates raid the Italian coast.",

        "        ANTONY AND CAESAR meet in Rome and trade grievances until Caesar's officer Agrippa "
        "proposes that Antony marry Octavia, Caesar's sister, to cement the alliance. Antony accepts, but "
        "his blunt friend Enobarbus, who recalls Cleopatra in her golden barge on the river Cydnus, is "
        "sure he will never give the queen up: ''Age cannot wither her, nor custom stale her infinite "
        "variety.'' When a soothsayer warns that Caesar will always have the better luck, Antony privately "
        "decides to return to Egypt. There, Cleopatra beats the messenger who reports the marriage, and is "
        "soothed only when he later describes the bride as short and lifeless. The three rulers make peace "
        "with Pompey and get drunk aboard his galley. The pirate Menas offers to cut the cable and then "
        "the guests' throats, but Pompey, who would have welcomed the deed had he not been asked first, "
        "refuses. ",

        "        THE PEACE SOON FAILS, for Caesar makes fresh war on Pompey and then imprisons Lepidus. "
        "Pompey is murdered by one of Antony's officers. Octavia travels from Athens to reconcile her "
        "brother and her husband, only to learn in Rome that Antony is back in Egypt, where he has sat "
        "enthroned beside Cleopatra and handed out kingdoms to her and their children. The two halves of "
        "the empire go to war and meet at Actium, in Greece. Cleopatra insists on being present, and "
        "Antony, though his officers plead that his strength lies on land, chooses to fight by sea because "
        "Caesar has dared him to. While the battle hangs in the balance, the queen turns and flees with "
        "her sixty ships, and Antony abandons his fleet to sail after her. His general Canidius surrenders "
        "the legions. In Alexandria, sick with shame, Antony begs his followers to accept his gold and "
        "leave him. Yet when Cleopatra weeps and asks his pardon, he tells her that one kiss repays him.",
    },
    .page2{
        "        CAESAR REFUSES to let Antony live as a private man, and offers Cleopatra mercy if she "
        "will banish or kill her lover. Caesar's envoy Thyreus gets a submissive reply from her. Antony "
        "finds him kissing her hand, has him whipped and rages at the queen, then accepts her vows of love "
        "and calls for ''one other gaudy night.'' Caesar laughs at Antony's challenge to single combat. On "
        "the eve of battle, sentries hear music under the earth and take it to mean that the god Hercules "
        "is forsaking Antony. Enobarbus, convinced that his master has lost all judgement, deserts too. "
        "Instead of cursing him, Antony sends on the treasure the man left behind, with kind greetings, "
        "and the generosity breaks the deserter's heart. That day Antony beats the enemy back to their "
        "camp and returns in triumph to Cleopatra's arms. That night Enobarbus, who longs only for a ditch "
        "to die in, repents under the moon and dies with Antony's name on his lips.",

        "        THE NEXT DAY Antony watches his fleet yield to the enemy. Convinced that Cleopatra has "
        "sold him to Caesar, he swears to kill her. In terror she locks herself in her monument, the tomb "
        "built for her, and sends false word that she has taken her own life. At once his anger is gone, "
        "and he wants only to follow her. He orders his attendant Eros to kill him, but Eros stabs himself "
        "rather than obey. Antony then falls on his own sword and bungles the stroke. His guards refuse to "
        "finish him, and a second messenger comes from the queen, too late, with the truth. He is carried "
        "to the monument, and since Cleopatra dares not come down for fear of capture, she and her women "
        "haul him up to her. ''I am dying, Egypt, dying,'' he says. He advises her to trust none of "
        "Caesar's men but Proculeius, and dies in her arms. She faints, then rallies and resolves to die "
        "''after the high Roman fashion.''",

        "        CAESAR MOURNS his rival, but he wants Cleopatra alive to parade through Rome. Proculeius "
        "brings her soothing promises, then seizes her and wrests away her dagger. Another officer, "
        "Dolabella, is so moved by her grief that he admits the plan. When Caesar visits and threatens to "
        "destroy her children if she kills herself, she acts the humble captive, though her treasurer "
        "reveals that she has hidden half her wealth. But she has arranged for a countryman to bring a "
        "basket of figs in which asps are concealed. ''Give me my robe, put on my crown,'' she commands; "
        "''I have immortal longings in me.'' Her attendant Iras falls dead at her parting kiss. Calling "
        "Antony her husband, Cleopatra puts one snake to her breast and another to her arm, and dies. Her "
        "other companion, Charmian, straightens the crown and dies by the same poison. The outwitted "
        "Caesar orders that the queen be buried beside Antony, with the army attending.",
    },
    .notes =
        "Settings: Alexandria, Rome, Athens and other parts of the Roman world, 40 to 30 BC. Date written: "
        "probably 1606. Main source: THE LIFE OF MARCUS ANTONIUS, in LIVES OF THE NOBLE GRECIANS AND "
        "ROMANS, by Plutarch, translated by Sir Thomas North (1579).",
};
