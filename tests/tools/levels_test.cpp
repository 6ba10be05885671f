/*
 * Checks the way from level texts to the record the game reads: GridDraft parses a grid,
 * PackLanguage checks and packs it, ParseLexicon reads the clues, and ClueText judges a single
 * clue. The grid tests start from one good sample and change a few words of it through PackSample,
 * so a refusal can be traced to the change. Refusals arrive as a std::runtime_error matched by
 * part of its text, while ListFaults and LintLexicon return their complaints as a list. The
 * composer test draws on a made-up lexicon and packs the outcome, which puts composed grids under
 * the same rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "levels/clue_text.h"
#include "levels/compose/composer.h"
#include "levels/compose/seeded_dice.h"
#include "levels/pack.h"

namespace quillory {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Squares are counted from 0 as (column, row), and an arrow leaves from its clue's square:
// right-down BAT starts at (0, 0), steps right to B at (1, 0) and reads on down to T at (1, 2).
// Spelling, spacing and line order matter, since the tests replace pieces of this text and expect
// line numbers, such as 11 for TON.
constexpr std::string_view SampleGrid = R"(difficulty: Tuto

# B # H
P A G E
# T O n

right-down  BAT          Night flyer
down-right  PAGE         Turn the ___
right-down  HEN          Egg lay~er
down        GO           Leave
right       TON          Heavy weight
)";

using Edits = std::vector<std::pair<std::string_view, std::string_view>>;

// Packs as many equal grids as copies says, numbered from 000, under the language code xx. Faults
// come out as exceptions, so a test that expects one wraps the call in a lambda.
GameConfigAsset PackSample(const Edits& edits = {}, DesignNotes notes = {}, int copies = 1) {
  std::string text(SampleGrid);
  // Edits run in order, each on the outcome of those before it, and change only the first match.
  // Text that is not found makes replace throw std::out_of_range, which is no std::runtime_error,
  // so a misspelt edit fails a refusal test instead of slipping through.
  for (const auto& [from, to] : edits) text.replace(text.find(from), from.size(), to);
  return PackLanguage({notes, std::vector(copies, GridDraft::Parse(text))}, "xx");
}

// Matches a callable that throws std::runtime_error, or a type derived from it, with the complaint
// anywhere in its message.
auto IsRefusedWith(std::string_view complaint) {
  return ThrowsMessage<std::runtime_error>(HasSubstr(std::string(complaint)));
}

// Words over a few letters cross easily, which keeps composing quick. Many have a plural, which must not follow them
// too soon, and some have no plain clue but one that gives them away, which no grid may use.
Lexicon MadeUpLexicon() {
  // The fixed seed gives the same lexicon on each call, which the composer test needs when it
  // composes a second time and compares.
  SeededDice dice(1);
  std::string text = "TEA 1 | Teas | Hot drink\n";
  // Holds the plurals as well as the drawn words, because an answer listed twice is a fault in a
  // lexicon.
  std::set<std::string> answers = {"TEA"};
  for (int i = 0; i < 1200; ++i) {
    // Lengths go round from 2 to 8: draw 13 has 2 + 13 % 7 = 8 letters.
    std::string answer(2 + i % 7, ' ');
    for (char& letter : answer) letter = "AEINRST"[dice.Below(7)];
    if (!answers.insert(answer).second) continue;
    // The draw's number goes into its clues to keep them distinct, since one clue may not serve
    // two answers of the same length. Draw 13 gets "13 ___", "13" and "* 13?", and its plural
    // "13s"; draw 20 gets its own plural as a clue, and "* 20?".
    if (i % 10 == 0)
      text += fmt::format("{0} 1 | {0}S | * {1}?\n", answer, i);
    else
      text += fmt::format("{0} 1 | {1} ___ | {1} | * {1}?\n", answer, i);
    // The length is tested first, so a short word's plural is not marked as taken. The insertion
    // then skips a plural that was drawn earlier and keeps later draws from repeating this one.
    if (answer.size() >= 4 && answers.insert(answer + "S").second) text += fmt::format("{0}S 1 | {1}s\n", answer, i);
  }
  return ParseLexicon(text);
}

TEST(LevelTools, AGridFileBecomesTheRecordThatTheGameReads) {
  using enum GridArrowType;
  const GameConfigAsset asset = PackSample({}, DesignNotes::Parse("version: 3\nfirst-dash: 000 PAGE"));
  const GridConfig grid = asset.GetConfig(0);

  // The id joins the language code and the grid's number.
  EXPECT_EQ(std::tuple(grid.GridId, grid.width, grid.height), std::tuple("xx-000", 4, 3));
  // The points are the squares of the clues, not of the first letters, so two words can have the
  // same one. The ~ of the file becomes a soft hyphen; its escape takes exactly four digits, which
  // leaves the e after it as a letter of the clue.
  EXPECT_EQ(grid.arrows, (std::vector<Def>{{{0, 0}, RightDown, "Night flyer", "BAT", true},
                                           {{0, 0}, DownRight, "Turn the ___", "PAGE", false},
                                           {{2, 0}, RightDown, "Egg lay\u00ADer", "HEN", true},
                                           {{2, 0}, Down, "Leave", "GO", false},
                                           {{0, 2}, Right, "Heavy weight", "TON", true}}));
  // The lower-case n of the file is the one letter listed here, as a capital, while the answers
  // HEN and TON spell it like their other letters.
  EXPECT_EQ(grid.letters, (std::vector<Letter>{{{3, 2}, u'N', true}}));
  EXPECT_EQ(asset.LevelDesignVersion, 3);
  // The notes name PAGE in grid 000, which is index 0 here, and PAGE is the second arrow.
  EXPECT_EQ(asset.firsOptionalFirstDashDefInfo, (OptionalFirstDashInfo{true, 0, grid.arrows[1]}));
  // Writing a parsed grid back must give the same text, down to the padding between columns.
  EXPECT_EQ(GridDraft::Parse(SampleGrid).ToText(), SampleGrid);
}

TEST(LevelTools, AnImproperGridIsRefusedByFileAndSquare) {
  struct Row {
    Edits edits;
    std::string_view complaint;
  };
  // Where a changed letter belongs to crossing words, the row rewrites their answers too. To have
  // BAT twice, the last column H E n becomes B A T, so PAGE turns into PAGA, TON into TOT, and the
  // line of HEN goes. A left-down arrow has its clue to the right of the first letter: for HEN,
  // which starts at (3, 0), that is (4, 0), outside a grid of 4 columns.
  for (const Row& row : std::vector<Row>{
           {{{"down        GO           Leave", ""}}, "grids/000.txt: square (2, 1): GO has 0 clues"},
           {{{"Leave", "Leave\ndown GO Depart"}}, "(2, 1): GO has 2 clues"},
           {{{"# B # H", "# B # B"},
             {"G E", "G A"},
             {"O n", "O T"},
             {"PAGE", "PAGA"},
             {"TON", "TOT"},
             {"right-down  HEN          Egg lay~er", ""}},
            "(3, 0): BAT is in the grid twice"},
           {{{"right-down  HEN", "left-down HEN"}}, "(4, 0): the arrow of HEN"},
           {{{"right-down  BAT", "left-down BAT"}}, "(2, 0): of BAT and HEN, exactly one"},
           {{{"O n\n", "O n\n# # # #\n"}}, "(0, 3): it holds neither"},
           {{{"O n\n", "O n\n# # # #\n# A X E\n"}, {"Leave", "Leave\nright AXE Tool"}}, "(1, 4): it is cut off"},
           {{{"O n", "O #"}, {"HEN", "HE"}, {"TON", "TO"}}, "more than a fifth"},
           {{{"Leave", "Get up from the chair, walk to the door, open it and leave the house for good"}},
            "(2, 0): \"Get up from the chair, walk to the door, open it and leave the house for good\" is read at"},
           {{{"# T O n", "# G O a"}, {"BAT", "BAG"}, {"HEN", "HEA"}, {"TON", "GOA"}},
            "(1, 2): GO and GOA share a stem"},
           {{{"Leave", "Go away"}}, "contains its answer"},
           {{{"Night flyer", "Bats at dusk"}}, "(0, 0): \"Bats at dusk\" gives BAT away with BATS"},
           {{{"Night flyer", "Night’s flyer"}, {"Heavy weight", "Heavy's weight"}},
            "(0, 2), line 11: \"Heavy's weight\" has a straight apostrophe: write ’"},
           {{{"Heavy weight", "\"Heavy\" weight"}}, "has a straight quote"},
           {{{"Egg lay~er", "Night fl~yer"}},
            "grids/000.txt: square (2, 0): \"Night fl~yer\" clues HEN here and BAT in grids/000.txt"},
           {{{"# B", "# b"}}, "(1, 0): the tutorial's word"},
           {{{"P A G E", "P A G"}}, "row 1 has 3 squares"},
           {{{"P A G E", "P A 6 E"}}, "(2, 1): \"6\" is neither"},
           {{{"TON", "TIN"}}, "TIN is not among the words that run across"}})
    EXPECT_THAT([&] { PackSample(row.edits); }, IsRefusedWith(row.complaint));
}

TEST(LevelTools, RulesAcrossGridsAreCheckedToo) {
  // The square in this complaint is that of the word's first letter, (0, 1) for PAGE, although its
  // clue stands at (0, 0).
  EXPECT_THAT([] { PackSample({}, {}, 2); }, IsRefusedWith("grids/001.txt: square (0, 1): PAGE was already in"));
  // PAGES is another word than PAGE but shares its stem, which is enough for a refusal across
  // grids.
  const GridDraft pages = GridDraft::Parse("difficulty: Easy\n\n# P A G E S\n\nright PAGES Leaves of a book\n");
  EXPECT_THAT([&] { PackLanguage({{}, {GridDraft::Parse(SampleGrid), pages}}, "xx"); },
              IsRefusedWith("grids/001.txt: square (1, 0): PAGES was already in grids/000.txt as PAGE"));
  // BAT has a clue without a blank, and 001 names a grid that a language of one grid does not
  // have; both end in the same complaint.
  for (const char* notes : {"first-dash: 000 BAT", "first-dash: 001 PAGE"})
    EXPECT_THAT([&] { PackSample({}, DesignNotes::Parse(notes)); }, IsRefusedWith("has no ___ clue"));
}

TEST(LevelTools, AListingNamesEveryFaultOfALanguage) {
  // The 10 is the length of "Egg lay~er". The new clue has two faults at once, its apostrophe and
  // the word HENS, and both must be listed.
  const std::string text = std::string(SampleGrid).replace(SampleGrid.find("Egg lay~er"), 10, "Hens' lay");
  LanguageDraft language{{}, {GridDraft::Parse(text), GridDraft::Parse(SampleGrid)}};
  // The list must hold exactly these, in this order. BAT, HEN, GO and TON are in both grids as
  // well, yet only PAGE is reported as a repeat.
  EXPECT_THAT(ListFaults(language),
              testing::ElementsAre(HasSubstr("grids/000.txt: square (2, 0), line 9: \"Hens' lay\" has a straight"),
                                   HasSubstr("grids/000.txt: square (2, 0): \"Hens' lay\" gives HEN away with HENS"),
                                   HasSubstr("grids/001.txt: square (0, 1): PAGE was already in grids/000.txt")));
  // Faults of single lines come first, those of a word's clues after them. CAT is reported
  // although its other clue, Mouser, does not give it away.
  EXPECT_THAT(LintLexicon("CAT 1 | Cats' toy | Mouser\nDOG 1 | Pe\"t\nDOG 2 | Hound\n"),
              testing::ElementsAre(HasSubstr("line 1 \"CAT 1 | Cats' toy | Mouser\": \"Cats' toy\" has a straight"),
                                   HasSubstr("line 2 \"DOG 1 | Pe\"t\": \"Pe\"t\" has a straight quote"),
                                   HasSubstr("line 3 \"DOG 2 | Hound\": the answer is listed twice"),
                                   "CAT: \"Cats' toy\" gives it away with CATS"));
}

TEST(LevelTools, AClueLeadsToOneAnswerOfItsLength) {
  // Neither the ~ nor the star makes a clue a different one: "Pet" and "Pe~t" collide.
  EXPECT_THAT([] { ParseLexicon("CAT 1 | Pet | Mouser\nDOG 1 | * Pe~t\n"); },
              IsRefusedWith("the clue \"Pe~t\" serves both CAT and DOG"));
  // The same clue may serve CAT and HORSE, since 3 and 5 squares tell the answers apart.
  EXPECT_EQ(ParseLexicon("CAT 1 | Pet\nHORSE 1 | Pet\n").size(), 2);
}

TEST(LevelTools, ALexiconClueIsTypesetAsTheInterfaceIs) {
  EXPECT_THAT([] { ParseLexicon("CAT 1 | Pet\nDOG 1 | Man's friend\n"); },
              IsRefusedWith("line 2 \"DOG 1 | Man's friend\": \"Man's friend\" has a straight apostrophe: write ’"));
  EXPECT_THAT([] { ParseLexicon("DOG 1 | * \"Good boy\"\n"); }, IsRefusedWith("has a straight quote"));
  // The curly apostrophe and the angle quotes are accepted; only the straight signs are refused.
  EXPECT_EQ(ParseLexicon("DOG 1 | Man’s friend | «Bon chien»\n").size(), 1);
}

// The largest grids, whose squares are the smallest.
constexpr QSize LargeGrid{9, 12};

TEST(LevelTools, CluesAreMeasuredInTheTypeAndSquaresOfTheGame) {
  struct Row {
    std::string_view clue;
    bool fitsShared;
    bool fitsAlone;
  };
  // Schwermetall is too wide in one piece, even alone in its square, but fits beside another clue
  // once each ~ allows a break. The two long sentences need a square to themselves.
  for (const auto [clue, fitsShared, fitsAlone] :
       {Row{"Cable cars", true, true}, Row{"Leafy dishes", true, true}, Row{"Mother-in-law", true, true},
        Row{"Schwermetall", false, false}, Row{"Schwer~me~tall", true, true},
        Row{"It is on top of a big old hill", false, true}, Row{"Get up and leave now, quickly", false, true}}) {
    // The second argument says whether the clue shares its square with another.
    EXPECT_EQ(ClueText::Fits(clue, true, LargeGrid), fitsShared) << clue;
    EXPECT_EQ(ClueText::Fits(clue, false, LargeGrid), fitsAlone) << clue;
  }
  // With 5 by 6 squares each one is larger, so the word that failed above fits unbroken.
  EXPECT_TRUE(ClueText::Fits("Schwermetall", false, {5, 6}));
}

TEST(LevelTools, AnAnswerIsSpottedThroughAccentsAndEndings) {
  EXPECT_TRUE(ClueText::Mentions("Fin de l’été", "ETE"));
  // The ~ is dropped, ö counts as OE and ß as SS, which makes GROESSE.
  EXPECT_TRUE(ClueText::Mentions("Grö~ße", "GROESSE"));
}

// A word of the clue gives its answer away as a form of it, as a longer word that holds it, or as its root; around a
// blank, the words of a saying only as a form.
TEST(LevelTools, AClueGivesItsAnswerAwayInAFormAHoldingWordOrItsRoot) {
  struct Row {
    std::string_view clue;
    std::string_view answer;
    std::string_view givenAwayBy;
  };
  // The last column is the word of the clue in the spelling of answers, or empty when nothing
  // gives the answer away. Holding a word is not enough by itself: ALITE is given away by LIT, but
  // BEIN not by EIN, nor REIST by IST. "___ mit Weile" passes for EILE because WEILE only holds
  // it, whereas SIAMO counts beside a blank as a form of SIETE.
  for (const auto [clue, answer, givenAwayBy] : {Row{"Gardener's tool", "GARDEN", "GARDENER"},
                                                 Row{"Le ossa del corpo", "OSSA", "OSSA"},
                                                 Row{"Osso al plurale", "OSSA", "OSSO"},
                                                 Row{"Vater, liebe~voll", "VATI", "VATER"},
                                                 Row{"Delle ossa", "OSSEO", "OSSA"},
                                                 Row{"Noi siamo, voi ___", "SIETE", "SIAMO"},
                                                 Row{"Aussitôt", "SITOT", "AUSSITOT"},
                                                 Row{"Supporter", "PORTER", "SUPPORTER"},
                                                 Row{"Maintenus", "TENUS", "MAINTENUS"},
                                                 Row{"Va dentro", "ENTRA", "DENTRO"},
                                                 Row{"Met en circulation", "EMET", "MET"},
                                                 Row{"Nom connu", "RENOM", "NOM"},
                                                 Row{"Revenir sur terre", "ATTERRIR", "TERRE"},
                                                 Row{"Chi arriva tardi lo ha", "RITARDO", "TARDI"},
                                                 Row{"Carpet", "CAR", ""},
                                                 Row{"Ver~trau~te Anrede", "DU", ""},
                                                 Row{"Impression", "RESSENTI", ""},
                                                 Row{"Alone", "LONELY", ""},
                                                 Row{"___ mit Weile", "EILE", ""},
                                                 Row{"Eile mit ___", "WEILE", ""},
                                                 Row{"Au lit", "ALITE", "LIT"},
                                                 Row{"Hat ein Knie", "BEIN", ""},
                                                 Row{"Ist unter~wegs", "REIST", ""},
                                                 Row{"Hanno gli spicchi", "AGLI", ""},
                                                 Row{"Sang bleu", "NOBLE", ""},
                                                 Row{"Bei Lügen kurz", "BEINE", ""},
                                                 Row{"Buon senso", "SENNO", ""}})
    EXPECT_EQ(ClueText::GivenAwayBy(clue, answer), givenAwayBy) << clue << " " << answer;
}

TEST(LevelTools, FormsOfOneWordShareAStemAndWordsThatOnlyBeginAlikeDoNot) {
  struct Row {
    std::string_view a;
    std::string_view b;
    bool shared;
  };
  // A common beginning does not decide it: CARS goes with CAR but CARD does not, and RESTLESS goes
  // with REST but SALTPETERS not with SALT.
  for (const auto [a, b, shared] :
       {Row{"LEHREN", "LEHRERIN", true}, Row{"KENNEN", "KENNER", true},    Row{"NENNEN", "NENNER", true},
        Row{"MAITRE", "MAITRISE", true}, Row{"USER", "USES", true},        Row{"APRE", "APRI", true},
        Row{"REA", "REI", true},         Row{"REI", "REO", true},          Row{"REST", "RESTLESS", true},
        Row{"CAR", "CARS", true},        Row{"CAR", "CARD", false},        Row{"CART", "CARD", false},
        Row{"BEAR", "BEAT", false},      Row{"CAT", "CAR", false},         Row{"CAR", "CARPET", false},
        Row{"TO", "TI", false},          Row{"SALT", "SALTPETERS", false}, Row{"VATI", "VATER", true},
        Row{"OSSEO", "OSSA", true},      Row{"EAT", "EATEN", true},        Row{"IRAS", "IRONT", true},
        Row{"SIA", "SIETE", true},       Row{"EI", "EIEREN", true},        Row{"GEN", "GENRE", false},
        Row{"BEI", "BEINE", false},      Row{"SENNO", "SENSO", false},     Row{"HEER", "HEU", false},
        Row{"CAT", "CATTLE", false}}) {
    // Asked both ways round, since the answer must not depend on which word comes first.
    EXPECT_EQ(ClueText::ShareStem(a, b), shared) << a << " " << b;
    EXPECT_EQ(ClueText::ShareStem(b, a), shared) << b << " " << a;
  }
}

TEST(LevelTools, ComposedGridsPackAndIntroduceTheBlankOnce) {
  const LanguageDraft language = ComposeLanguage(MadeUpLexicon(), {.seed = 5, .count = 5, .firstWord = "TEA"});
  // Packing throws on a fault, so getting an asset at all shows that the composed grids keep the
  // rules.
  const GameConfigAsset asset = PackLanguage(language, "xx");

  EXPECT_EQ(asset.GetConfig(0).arrows.front().arrowType, GridArrowType::Right);
  EXPECT_EQ(asset.GetConfig(0).arrows.front().word, "TEA");
  // An assertion, because the loop below counts on the blank being in the last of the five grids.
  ASSERT_EQ(asset.firsOptionalFirstDashDefInfo.ConfigIndex, 4);
  // The comparison with 4 yields 0 or 1, so the last grid must have exactly one clue with a blank
  // and the others none, though most words of the lexicon offer one.
  for (int index = 0; index < 5; ++index)
    EXPECT_EQ(std::ranges::count_if(language.grids[index].words, ClueText::HasBlank, &DraftWord::clue), index == 4);

  // The first grid depends on the seed and not on how many grids are asked for.
  const LanguageDraft again = ComposeLanguage(MadeUpLexicon(), {.seed = 5, .count = 1, .firstWord = "TEA"});
  EXPECT_EQ(again.grids[0].ToText(), language.grids[0].ToText());
}

}  // namespace
}  // namespace quillory
