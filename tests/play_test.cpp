/*
 * Tests the rules of play through the letter buttons and the solution cells. Most tests are
 * tables: each row starts its own game with a given word, presses some letters to set it up,
 * presses one more, and compares the messages and the resulting view. The view behind a message is
 * recorded too, which shows what had changed before the player closed it and what changed only
 * afterwards.
 */
#include "tests/player.h"

#include <gtest/gtest.h>

#include <vector>

namespace trevanto {
namespace {

const QString refusal = "Necesitas, como mínimo, doscientos puntos para comprar una vocal.";

QString miss(const QString& letter) {
    return "Se siente: no hay ninguna " + letter + ".";
}

// One press in a game that `before` has set up. The word's length selects the board.
struct Move {
    QString word;
    QString before;
    QString letter;
    QString after;
    QString message{}; // With the board as it stands behind it; empty if there is none.
};

void expectMoves(const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        SCOPED_TRACE((move.word + ": " + move.before + ", " + move.letter).toStdString());
        Player player{move.word};
        player.press(move.before);
        // Messages from the last press are joined by line breaks, so an unexpected extra one fails
        // the test as well.
        EXPECT_EQ(player.press(move.letter).join('\n'), move.message);
        EXPECT_EQ(player.view(), move.after);
    }
}

TEST(Consonant, RevealsAndScoresEveryCellThatHoldsIt) {
    // N must leave Ñ hidden in NIÑA but show both ends of NATERÓN. In CANICA, W and X have already
    // cost two errors, which take nothing from the 200 points for two Cs.
    expectMoves({
        {"ÑOÑO", "", "Ñ", "Ñ_Ñ_ points:200 errors:0 off:Ñ"},
        {"NIÑA", "", "N", "N___ points:100 errors:0 off:N"},
        {"GRIS", "S", "S", "___S points:100 errors:0 off:S"},
        {"CILLA", "", "L", "__LL_ points:200 errors:0 off:L"},
        {"CANICA", "WX", "C", "C___C_ points:200 errors:2 off:CWX"},
        {"NATERÓN", "", "N", "N_____N points:200 errors:0 off:N"},
        {"MISEREAR", "M", "R", "M___R__R points:300 errors:0 off:MR"},
    });
}

TEST(Consonant, AMissCountsOnceItsMessageIsClosedAndTheThirdLoses) {
    expectMoves({
        {"GRIS", "G", "K", "G___ points:100 errors:1 off:GK",
         miss("K") + " | G___ points:100 errors:0 off:GK"},
        {"PAÑAL", "W", "N", "_____ points:0 errors:2 off:NW",
         miss("N") + " | _____ points:0 errors:1 off:NW"},
        {"NÚMERO", "MWX", "Ñ", "__M___ points:0 errors:3" + lost,
         miss("Ñ") + " | __M___ points:100 errors:2 off:MÑWX"},
        {"SOBANDA", "SBNDEI", "F", "S_B_ND_ points:0 errors:3" + lost,
         miss("F") + " | S_B_ND_ points:0 errors:2 off:BDFNSEI"},
        {"TORNASOL", "LWYZ", "T", "_______L points:0 errors:3" + lost},
    });
}

TEST(Consonant, WinsWhenItCompletesTheWord) {
    // In ABORDAR, B and D earn 200, two As earn 200 and cost 200, O earns 100 and costs 200, and
    // the two Rs bring the final 100 up to 300.
    expectMoves({
        {"GRIS", "GRIWX", "S", "GRIS points:200 errors:2" + won},
        {"ABORDAR", "BDAO", "R", "ABORDAR points:300 errors:0" + won},
        {"VENTILAR", "NTLREIA", "V", "VENTILAR points:200 errors:0" + won},
    });
}

TEST(Vowel, IsRefusedBelowTwoHundredPoints) {
    // A refusal reveals nothing, costs nothing and leaves the button enabled. In ELFO, L and F
    // earn 200 and O leaves 100, too little for E.
    expectMoves({
        {"SAGA", "", "A",
         "____ points:0 errors:0 off:", refusal + " | ____ points:0 errors:0 off:"},
        {"ELFO", "LFO", "E", "_LFO points:100 errors:0 off:FLO",
         refusal + " | _LFO points:100 errors:0 off:FLO"},
    });
}

TEST(Vowel, RevealsAllItsFormsAndIsThenCharged) {
    // The price is checked before the cells score. ELFO first has E refused at 0 points; after L
    // and F the same button works, and 200 + 100 - 200 leaves 100.
    expectMoves({
        {"ELFO", "ELF", "E", "ELF_ points:100 errors:0 off:FLE"},
        {"BOCÓN", "BC", "O", "BOCÓ_ points:200 errors:0 off:BCO"},
        {"ÑÁÑIGO", "Ñ", "A", "ÑÁÑ___ points:100 errors:0 off:ÑA"},
        {"KERMÉS", "KR", "E", "KER_É_ points:200 errors:0 off:KRE"},
        {"NÚMERO", "NMWX", "U", "NÚM___ points:100 errors:2 off:MNWXU"},
        {"DESAGÜE", "DS", "U", "D_S__Ü_ points:100 errors:0 off:DSU"},
        {"BASÍLICA", "BS", "I", "B_SÍ_I__ points:200 errors:0 off:BSI"},
        {"OBEDECER", "BD", "E", "_BEDE_E_ points:300 errors:0 off:BDE"},
    });
}

TEST(Vowel, AMissIsChargedAndCountedOnceItsMessageIsClosed) {
    // Behind the message the points are still whole. GRIS goes from 200 to 0 once it closes.
    // TIMONEL pays 200 of its 300, and then the third error takes the remaining 100.
    expectMoves({
        {"GRIS", "GR", "A", "GR__ points:0 errors:1 off:GRA",
         miss("A") + " | GR__ points:200 errors:0 off:GRA"},
        {"TIMONEL", "TMNWX", "U", "T_M_N__ points:0 errors:3" + lost,
         miss("U") + " | T_M_N__ points:300 errors:2 off:MNTWXU"},
    });
}

TEST(Vowel, IsFreeWhenItCompletesTheWord) {
    // The last vowel scores but is not charged: SAGA has 200 from S and G, and two As make 400.
    // Earlier vowels are still paid for, as the A in SUTURA is.
    expectMoves({
        {"SAGA", "SG", "A", "SAGA points:400 errors:0" + won},
        {"ÓBOLO", "BL", "O", "ÓBOLO points:500 errors:0" + won},
        {"SUTURA", "STRAW", "U", "SUTURA points:400 errors:1" + won},
        {"TORNASOL", "TRNSLA", "O", "TORNASOL points:600 errors:0" + won},
    });
}

TEST(Letters, EveryButtonOfEveryBoardPlaysItsOwnLetter) {
    // The five words have four to eight letters, one for each board. None has an accented vowel,
    // so counting the plain letter gives the number of cells to be revealed.
    for (const QString word : {"GRIS", "PAÑAL", "FACTOR", "KERIGMA", "VENTILAR"}) {
        Player player{word};
        for (const QChar letter : QString{"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ"}) {
            SCOPED_TRACE((word + ": " + letter).toStdString());
            // A new game for each letter enables the buttons again and clears the errors, which
            // would otherwise reach three and end play.
            player.newGame(word);
            // Enough to buy any vowel, and set by hand because a new game may begin with 0.
            player.board.lblNúmeroPuntos->setText("1200");
            // Keeps the text of the message and drops the board's view that follows it.
            const QString message = player.press(letter).join('\n').section(" | ", 0, 0);

            const qsizetype hits = word.count(letter);
            const int price = QString{"AEIOU"}.contains(letter) ? 200 : 0;
            EXPECT_EQ(message, hits > 0 ? "" : miss(letter));
            // For A in PAÑAL, two hits and the price cancel out: 1200 + 200 - 200 = 1200.
            EXPECT_EQ(player.board.lblNúmeroPuntos->text(),
                      QString::number(1200 + 100 * hits - price));
        }
    }
}

TEST(Solve, WinsOnlyWithEveryLetterExactAndRevealsNothing) {
    struct Attempt {
        QString word;
        QString before;
        QString typed;
        QString after;
    };
    // A win keeps the points and a loss clears them, while errors and shown cells stay as they
    // were. With GRIS, R earns 100 and K is a miss; typing "GRIS" keeps the 100, but "gris" loses
    // it. Pairs such as ESPÍA and ESPIA differ only in an accent.
    const std::vector<Attempt> attempts{
        {"GRIS", "RK", "GRIS", "_R__ points:100 errors:1" + won},
        {"GRIS", "RK", "gris", "_R__ points:0 errors:1" + lost},
        {"GRIS", "GS", "_RI_", "G__S points:0 errors:0" + lost},
        {"GRIS", "", "RGIS", "____ points:0 errors:0" + lost},
        {"NIÑA", "", "NINA", "____ points:0 errors:0" + lost},
        {"ESPÍA", "", "ESPÍA", "_____ points:0 errors:0" + won},
        {"ESPÍA", "", "ESPIA", "_____ points:0 errors:0" + lost},
        {"IPEGÜE", "", "IPEGÜE", "______ points:0 errors:0" + won},
        {"IPEGÜE", "", "IPEGUE", "______ points:0 errors:0" + lost},
        {"MAHOMÍA", "M", "MAHOMÍA", "M___M__ points:200 errors:0" + won},
        {"MAHOMÍA", "M", "_______", "M___M__ points:0 errors:0" + lost},
        {"PAÑOLERO", "", "PAÑOLERO", "________ points:0 errors:0" + won},
        {"PAÑOLERO", "", "PAÑOLERA", "________ points:0 errors:0" + lost},
    };
    for (const Attempt& attempt : attempts) {
        Player player{attempt.word};
        player.press(attempt.before);
        player.solve(attempt.typed);
        EXPECT_EQ(player.view(), attempt.after) << attempt.typed.toStdString();
    }
}

} // namespace
} // namespace trevanto
