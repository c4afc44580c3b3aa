/*
 * Keeps the menu data, story and source note of one comedy together in a single constant, using
 * the types from the title table header. Code that includes it can read the members directly;
 * nothing is computed, loaded or modified. The pages divide the play where Caliban leads Stephano
 * off: page1 sets up three strands, the prince, the courtiers and the drunkards, and page2 carries
 * them to their end. Since page2 names Ariel, Caliban and Trinculo without explaining them again,
 * it makes sense only after page1. Opening words in capitals serve as a heading within each
 * paragraph.
 */
#pragma once

#include "main/title_table.h"

/* Members are set by name, and C++ requires the names in the order in which TitleEntry declares
   them: moving .notes above .page1, for example, would not compile. Leaving a name out is no error
   for a member that can be initialised by default, so a forgotten .notes could go unnoticed. The
   two page lists are braced and take several texts, while .notes is one text made of two joined
   pieces with no comma between them. Its labels are typed into the text, so singular or plural is
   matched by hand: a ship and an island make it "Settings:". */
inline constexpr TitleEntry tempest{
    .menuItem = "mnuTempest",
    .group = MenuGroup::Comedies,
    .menuCaption = "The Tempest",
    .title = "The Tempest",
    .page1{
        "        A STORM overwhelms the ship carrying Alonso, King of Naples, home from his daughter's "
        "wedding in Tunis. On an island nearby, young Miranda begs her father, the magician Prospero, to "
        "calm the sea. He assures her that nobody has been harmed, and at last tells her who she is. "
        "Twelve years ago he was Duke of Milan, but he buried himself in study and left the government to "
        "his brother, Antonio, who seized the dukedom with Alonso's help. Father and child were set adrift "
        "in a rotten boat, but a generous Neapolitan lord, Gonzalo, gave them food, water and Prospero's "
        "most prized books. Now fortune has brought all three men near the island in the same ship. "
        "Prospero charms Miranda asleep and summons Ariel, the spirit who raised the tempest for him. "
        "Ariel reports that the ship lies safe in harbour with her crew asleep, the passengers are "
        "scattered about the island, and the king's son, Ferdinand, has landed alone.",

        "        WHEN ARIEL ASKS for liberty, Prospero angrily recalls how he released the spirit from a "
        "pine tree, where the witch Sycorax had imprisoned it, but he promises freedom within two days. "
        "His other servant is the dead witch's son, Caliban, who protests, ''This island's mine.'' Caliban "
        "once loved Prospero, learnt his language and showed him the fresh springs, but since he tried to "
        "rape Miranda he has been kept as a slave. He goes off cursing to gather wood. The invisible Ariel "
        "lures Ferdinand to Prospero with one song, and the next, ''Full fathom five thy father lies,'' "
        "seems to confirm the king's death. The prince and Miranda, who remembers no man but her father "
        "and Caliban, fall in love at first sight. This is just what Prospero intends, but he fears that a "
        "prize so easily won will be undervalued. He therefore calls the prince a spy, freezes him by "
        "magic as he draws his sword, and leads him away a prisoner.",

        "        ELSEWHERE ON THE ISLAND Alonso mourns for his missing son. Gonzalo tries to distract him "
        "by describing an ideal commonwealth without rulers or labour, and is mocked by Antonio and by the "
        "king's brother, Sebastian. When Ariel's music lulls the others to sleep, Antonio tempts Sebastian "
        "with the crown, and offers to stab Alonso if Sebastian kills Gonzalo. Their swords are drawn when "
        "Ariel wakes Gonzalo, and they have to pretend that they heard lions. Meanwhile the jester "
        "Trinculo shelters from the weather under the cloak of Caliban, who is lying flat for fear of "
        "spirits. Stephano, the king's drunken butler, who has floated ashore on a barrel of wine, takes "
        "the pair for a four-legged monster and pours drink into it. Once Trinculo has been dragged out "
        "and recognised, Caliban decides that the bearer of such liquor must be a god. He swears to serve "
        "Stephano and leads him off, singing of freedom, to see the riches of the island.",
    },
    .page2{
        "        SET TO CARRY LOGS, Ferdinand is happy to labour for Miranda's sake. ''I am your wife, if "
        "you will marry me,'' she tells him, and they join hands while Prospero watches unseen. Caliban "
        "urges Stephano to seize the magician's books, murder him during his afternoon sleep and take "
        "Miranda as queen. Ariel overhears, starts a quarrel by calling out ''Thou liest'' until Trinculo "
        "is blamed and beaten, and then plays a tune that frightens the drunkards. ''Be not afeard; the "
        "isle is full of noises,'' says Caliban, and they all follow the music. Strange shapes next lay a "
        "banquet before the weary royal party, but as the king steps up to eat, Ariel appears as a harpy "
        "and the food vanishes. The harpy denounces Alonso, Antonio and Sebastian as ''three men of sin,'' "
        "and says that Ferdinand has been taken in punishment for their crime against Prospero. Alonso "
        "rushes away meaning to drown himself, and the other two follow, wild to fight the fiends.",

        "        PROSPERO ends Ferdinand's trial and promises him Miranda, with a stern warning to stay "
        "chaste until the wedding. Spirits in the shapes of the goddesses Iris, Ceres and Juno bless the "
        "couple, and nymphs and reapers are dancing when Prospero suddenly remembers Caliban's plot and "
        "breaks off the show. The world itself will fade like this pageant, he tells the prince: ''We are "
        "such stuff as dreams are made on.'' Ariel has led the conspirators through thorns into a filthy "
        "pond, and now hangs gaudy clothes in their path. Despite Caliban's pleas, Stephano and Trinculo "
        "stop to steal them, and all three are hunted away by spirit hounds. With every enemy at his "
        "mercy, Prospero is moved by Ariel's pity for the maddened king and his companions, and decides "
        "that ''the rarer action is in virtue than in vengeance.'' He vows to abjure his ''rough magic,'' "
        "break his staff and drown his book. ",

        "        DRESSED AS THE DUKE he once was, Prospero frees the courtiers from his spell and embraces "
        "Gonzalo. Alonso begs pardon and gives up the tribute that Milan pays him. Prospero quietly warns "
        "Sebastian and Antonio that he knows of their treason, then forgives his brother and demands the "
        "dukedom back. Antonio makes no reply. As the king grieves for his son, Prospero reveals Ferdinand "
        "and Miranda playing chess. ''O brave new world,'' she exclaims on seeing so many people, and "
        "Alonso blesses the match. The boatswain reports the ship as sound as ever, and Ariel drives in "
        "the drunken plotters. Prospero acknowledges Caliban, ''this thing of darkness,'' as his own, and "
        "Caliban resolves to ''be wise hereafter and seek for grace.'' Next day the Italians will sail to "
        "Naples for the wedding, after which Prospero will retire to Milan. Ariel is to raise fair winds "
        "and then go free. In an epilogue Prospero, his magic gone, asks the audience to release him with "
        "applause.",
    },
    .notes =
        "Settings: a ship and an island. Date written: about 1610-11. Main sources: none known for the "
        "plot; details from A TRUE REPORTORY, by Strachey, and OF CANNIBALS, by Montaigne.",
};
