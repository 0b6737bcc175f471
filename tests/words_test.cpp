/*
 * Guards the content of the word banks. The first test draws every word through the real board and
 * compares the result with a list written out here, so a change to a bank's words or their order
 * must be made in both places. The second reads the entries directly and checks how the
 * definitions are written.
 */
#include "tests/player.h"
#include "words/bancos.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace trevanto {
namespace {

TEST(Banks, EachBoardDrawsItsOwnTwentyWordsInCaseOrder) {
    const std::vector<std::pair<Dificultad, QString>> banks{
        {Dificultad::MuyDifícil,
         "BUCO GRIS ELFO SAGA TINO YOLA ZURO PERO ROTO JIFA ISLA HATO LIAR MECO NIÑA ÑOÑO ODRE "
         "QUID URBE VISO"},
        {Dificultad::Difícil,
         "GRIDA FUERO CILLA BOCÓN ALBAR DIUCA ESPÍA FILIS HONOR ÍTALO JUSTO LATIR MAGIA NUCIR "
         "ÓBOLO PAÑAL QUEDO ROBÍN SENIL VALLE"},
        {Dificultad::Normal,
         "EDECÁN ABANTO BASCAR CANICA DESTEZ FACTOR GRABAR HURGAR IPEGÜE JUMERA KERMÉS LIJOSO "
         "MOTETE NÚMERO ÑÁÑIGO ORECER PRETIL QUIETE ROMANO SUTURA"},
        {Dificultad::Fácil,
         "MAHOMÍA NATERÓN OBJETAR PERIPLO QUIRITE RENGLÓN SOBANDA TIMONEL UNÍVOCO VAMPIRO "
         "YUNTERO ZURRIDO HEBETAR IMPETRA JUVENCO KERIGMA LECHUZO ABORDAR CAUCIÓN DESAGÜE"},
        {Dificultad::MuyFácil,
         "AURÍVORO BASÍLICA CANÍCULA DECÁGONO ESPÁCICO FRATERNO GRACIOSO HORDIATE JOCALIAS "
         "INFINITO LATINADO MISEREAR NUTRIERO OBEDECER PAÑOLERO QUINARIO ROMÁNICO SUSCITAR "
         "TORNASOL VENTILAR"},
    };
    for (const auto& [level, words] : banks) {
        Player player{level};
        QStringList drawn;
        for (int i = 0; i < 20; ++i) {
            // The middle of each twentieth of the range: i = 2 gives 0.125 and draws case 3, the
            // third word of the list.
            player.generator.value = (static_cast<float>(i) + 0.5F) / 20;
            click(*player.board.cmdNuevaPartida);
            // Reads the cells whether or not they are revealed.
            drawn << textOf(player.board.casillas);
        }
        EXPECT_EQ(drawn.join(' '), words);
    }
}

TEST(Banks, EachDefinitionIsATidySentenceOfItsOwnThatDoesNotGiveTheWordAway) {
    // Precomposed Spanish letters only, and single spaces.
    const QRegularExpression sentence{R"(^([A-ZÁÉÍÓÚÑ]|pl\.|adj\.)( ?[A-Za-záéíóúüñÚ,;.[\]])+$)"};
    QSet<QString> definitions;
    for (const Nivel& level : niveles) {
        for (int number = 1; number <= casosPorBanco; ++number) {
            const EntradaBanco& entry = buscarEntrada(level.dificultad, number);
            const QString definition = QStringView{entry.definición}.toString();
            SCOPED_TRACE(definition.toStdString());
            // Each space must be followed by another character, so double and trailing spaces
            // fail. The closing full stop is left to esVálido().
            EXPECT_TRUE(sentence.match(definition).hasMatch());
            EXPECT_FALSE(definition.contains(QStringView{entry.palabra}, Qt::CaseInsensitive));
            definitions << definition;
        }
    }
    // Repeated definitions collapse in the set, so only 5 levels of 20 different ones reach 100.
    EXPECT_EQ(definitions.size(), 100);
}

} // namespace
} // namespace trevanto
