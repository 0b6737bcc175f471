/*
 * Holds the five word banks as compile-time tables and finds an entry by level and case number.
 * The level picks a row of bancos, and the case minus one picks an entry in it. That is right only
 * while each bank lists its cases in order from 1 to 20, so esVálido() checks every bank during
 * compilation, together with word length, letters and the form of the clue. An edit that breaks
 * one of these rules stops the build.
 */
#include "words/bancos.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace trevanto {
namespace {

using Banco = std::array<EntradaBanco, casosPorBanco>;

// clang-format off
constexpr Banco bancoMuyFácil{{
    { 1, u"AURÍVORO", u"Codicioso de oro."},
    { 2, u"BASÍLICA", u"Iglesia monumental."},
    { 3, u"CANÍCULA", u"Época del año en que más aprieta el calor."},
    { 4, u"DECÁGONO", u"Polígono que tiene diez lados."},
    { 5, u"ESPÁCICO", u"Aciago, funesto, fatal."},
    { 6, u"FRATERNO", u"Perteneciente o relativo a los hermanos."},
    { 7, u"GRACIOSO", u"Chistoso, ocurrente, divertido."},
    { 8, u"HORDIATE", u"Bebida que se prepara con cebada."},
    { 9, u"JOCALIAS", u"Alhajas de iglesia; como vasos sagrados, relicarios, etc."},
    {10, u"INFINITO", u"Que carece de límite y nunca se acaba."},
    {11, u"LATINADO", u"Aplícase al que hablaba romance en España bajo el dominio árabe."},
    {12, u"MISEREAR", u"Vivir o gastar con tacañería."},
    {13, u"NUTRIERO", u"Persona que tiene por oficio cazar nutrias."},
    {14, u"OBEDECER", u"Hacer lo que otro manda."},
    {15, u"PAÑOLERO", u"Persona que vende pañuelos."},
    {16, u"QUINARIO", u"Que está formado por cinco elementos."},
    {17, u"ROMÁNICO", u"Dícese del idioma nacido del latín."},
    {18, u"SUSCITAR", u"Provocar, promover."},
    {19, u"TORNASOL", u"Cambiante, reflejo o viso que hace la luz en algunas telas o en otras cosas muy tersas."},
    {20, u"VENTILAR", u"Renovar el aire de un lugar cerrado."},
}};

// The array has a fixed length of 20. A twenty-first row does not compile, and a missing row would
// leave a last entry with caso 0, which esVálido() rejects because it expects 20 there.
constexpr Banco bancoFácil{{
    { 1, u"MAHOMÍA", u"Acción mala."},
    { 2, u"NATERÓN", u"Cuajada que se saca del suero de la leche, requesón."},
    { 3, u"OBJETAR", u"Poner reparos a lo que otro propone."},
    { 4, u"PERIPLO", u"Viaje largo por muchos lugares, que suele acabar donde empezó."},
    { 5, u"QUIRITE", u"Ciudadano de la Roma antigua."},
    { 6, u"RENGLÓN", u"Línea de palabras en un texto escrito o impreso."},
    { 7, u"SOBANDA", u"Superficie curva del tonel, que está mas distante respecto del que lo labra o lo mira."},
    { 8, u"TIMONEL", u"El que lleva el rumbo de un barco."},
    { 9, u"UNÍVOCO", u"Dícese del término que tiene un solo significado y no admite otra interpretación."},
    {10, u"VAMPIRO", u"Espectro o cadáver que [...] va por las noches a chupar poco a poco la sangre de los vivos hasta matarlos."},
    {11, u"YUNTERO", u"El que ara la tierra con un par de bueyes o mulas."},
    {12, u"ZURRIDO", u"Sonido áspero, ronco y confuso."},
    {13, u"HEBETAR", u"Embotar, debilitar, enervar."},
    {14, u"IMPETRA", u"Permiso, licencia, venia."},
    {15, u"JUVENCO", u"Toro de pocos años, novillo."},
    {16, u"KERIGMA", u"En el cristianismo, primer anuncio de la fe, dirigido a quienes aún no la conocen."},
    {17, u"LECHUZO", u"Dícese del mulo que no ha cumplido un año."},
    {18, u"ABORDAR", u"Arrimarse un barco a otro hasta tocarlo o chocar con él."},
    {19, u"CAUCIÓN", u"Der. Seguridad personal de que se cumplirá lo pactado, prometido o mandado."},
    {20, u"DESAGÜE", u"Conducto por donde sale el agua."},
}};

// The rows follow the case numbers, not the alphabet: EDECÁN is 1 and ABANTO is 2. Sorting and
// renumbering them would still compile, but each draw would give another word and the list in
// words_test.cpp would no longer match.
constexpr Banco bancoNormal{{
    { 1, u"EDECÁN", u"Ayudante de campo."},
    { 2, u"ABANTO", u"Dícese de la persona atolondrada y torpe."},
    { 3, u"BASCAR", u"Sentir náuseas o padecer angustia."},
    { 4, u"CANICA", u"Bolita de vidrio o de barro que los niños hacen rodar en sus juegos."},
    { 5, u"DESTEZ", u"Percance, penalidad, desgracia."},
    { 6, u"FACTOR", u"Elemento que influye."},
    { 7, u"GRABAR", u"Marcar letras o figuras en una superficie dura por medio de incisiones."},
    { 8, u"HURGAR", u"Escarbar o revolver en el interior de algo."},
    { 9, u"IPEGÜE", u"Nicar. Lo que se da por añadidura a quien realiza una compra."},
    {10, u"JUMERA", u"Ebriedad, borrachera."},
    {11, u"KERMÉS", u"Fiesta popular al aire libre, con bailes, puestos y rifas."},
    {12, u"LIJOSO", u"adj. Sucio, inmundo."},
    {13, u"MOTETE", u"Breve composición musical para cantar en las iglesias, que regularmente se forma sobre algunas palabras de la Escritura."},
    {14, u"NÚMERO", u"Cifra o conjunto de cifras con que se expresa una cantidad."},
    {15, u"ÑÁÑIGO", u"Decíase del miembro de cierta sociedad secreta de Cuba, formada solo por hombres."},
    {16, u"ORECER", u"Transformar algo en oro."},
    {17, u"PRETIL", u"Muro bajo que se levanta al borde de un puente o de otro lugar elevado para evitar caídas."},
    {18, u"QUIETE", u"Hora de recreo que sigue a la comida en algunas casas religiosas."},
    {19, u"ROMANO", u"Aplícase a quien ha nacido en la capital de Italia."},
    {20, u"SUTURA", u"Cosido con que se unen los bordes de una herida."},
}};

// Accented letters must be single precomposed characters. ÓBOLO then has five elements, as this
// level needs; an O followed by a combining accent would make six and fail the check.
constexpr Banco bancoDifícil{{
    { 1, u"GRIDA", u"Griterío, bulla."},
    { 2, u"FUERO", u"Privilegio o exención que se otorga a una ciudad o persona."},
    { 3, u"CILLA", u"Casa o almacén donde se guardaba el grano."},
    { 4, u"BOCÓN", u"Que habla de más y fanfarronea."},
    { 5, u"ALBAR", u"Terreno o campo de secano cuya tierra es de color blanquecino."},
    { 6, u"DIUCA", u"Ave cantora gris de Chile y la Argentina."},
    { 7, u"ESPÍA", u"Persona que vigila y escucha en secreto para informar a quien la envía."},
    { 8, u"FILIS", u"Gracia y destreza con que se hace o se dice algo."},
    { 9, u"HONOR", u"Estima o buena fama que nace de la virtud y del mérito."},
    {10, u"ÍTALO", u"Italiano. Ú. m. en poesía."},
    {11, u"JUSTO", u"Que procede con justicia."},
    {12, u"LATIR", u"Ladrar."},
    {13, u"MAGIA", u"Arte o saber oculto con que se pretende obrar prodigios."},
    {14, u"NUCIR", u"Dañar."},
    {15, u"ÓBOLO", u"Donativo o cantidad pequeña con que se contribuye a un fin."},
    {16, u"PAÑAL", u"pl. Envoltura de los niños de teta."},
    {17, u"QUEDO", u"En voz baja, casi en un susurro."},
    {18, u"ROBÍN", u"Óxido o herrumbre del metal."},
    {19, u"SENIL", u"Perteneciente o relativo a la vejez y a los achaques propios de esa edad."},
    {20, u"VALLE", u"Terreno llano y bajo entre montañas."},
}};

// A clue must not contain its own word, even inside a longer one and in any case: "aislada" would
// spoil a clue for ISLA. The tests check this, not the compiler.
constexpr Banco bancoMuyDifícil{{
    { 1, u"BUCO", u"Macho de la cabra."},
    { 2, u"GRIS", u"Triste, lánguido, apagado."},
    { 3, u"ELFO", u"En la mitología escandinava, genio, espíritu del aire."},
    { 4, u"SAGA", u"Relato de la vida de varias generaciones de una familia."},
    { 5, u"TINO", u"Destreza para acertar en el blanco al que se apunta."},
    { 6, u"YOLA", u"Barca ligera que se mueve a remo y a vela."},
    { 7, u"ZURO", u"Dícese de la mazorca de maíz ya desgranada."},
    { 8, u"PERO", u"Manzano que da un fruto de forma alargada."},
    { 9, u"ROTO", u"Desgarrón abierto en una tela o prenda."},
    {10, u"JIFA", u"Desperdicio de las reses que se tira en el matadero."},
    {11, u"ISLA", u"Tierra que el agua rodea por todos sus lados."},
    {12, u"HATO", u"Manada o rebaño de ganado."},
    {13, u"LIAR", u"Atar y sujetar un bulto con cuerdas."},
    {14, u"MECO", u"Basto, grosero."},
    {15, u"NIÑA", u"Pupila del ojo."},
    {16, u"ÑOÑO", u"Dícese de la persona sumamente apocada y de corto ingenio."},
    {17, u"ODRE", u"Cuero cosido para guardar vino."},
    {18, u"QUID", u"Punto esencial o razón de ser de un asunto."},
    {19, u"URBE", u"Ciudad grande y muy poblada."},
    {20, u"VISO", u"Brillo, lustre, reflejo."},
}};
// clang-format on

constexpr PorDificultad<Banco> bancos{bancoMuyFácil, bancoFácil, bancoNormal, bancoDifícil,
                                      bancoMuyDifícil};

constexpr std::u16string_view mayúsculas = u"ABCDEFGHIJKLMNÑOPQRSTUVWXYZÁÉÍÓÚÜ";
// Counted in UTF-16 elements, with the full stop. The clue for MOTETE uses exactly 120, so a lower
// limit stops the build. Whether a clue fits on the board is measured by the EveryDefinition test.
constexpr std::size_t definiciónMásLarga = 120;

// Whether the cases run from 1 to 20, each with a word that fills the board and a clue that fits.
constexpr bool esVálido(Dificultad dificultad) {
    // Goes up by one for each entry visited, so the seventh must have caso 7. A swapped, repeated
    // or skipped number differs from the count, and all_of stops there.
    int casoEsperado = 1;
    // The length check also catches a bank placed in the wrong row of bancos: ABANTO has 6
    // letters, but the Fácil row asks for 7.
    return std::ranges::all_of(fila(bancos, dificultad), [&](const EntradaBanco& entrada) {
        return entrada.caso == casoEsperado++ &&
               std::ssize(entrada.palabra) == fila(niveles, dificultad).letras &&
               entrada.palabra.find_first_not_of(mayúsculas) == std::u16string_view::npos &&
               entrada.definición.size() <= definiciónMásLarga &&
               entrada.definición.ends_with(u'.');
    });
}
// One assertion for each level, so a failed build names the bank at fault.
static_assert(esVálido(Dificultad::MuyFácil));
static_assert(esVálido(Dificultad::Fácil));
static_assert(esVálido(Dificultad::Normal));
static_assert(esVálido(Dificultad::Difícil));
static_assert(esVálido(Dificultad::MuyDifícil));

} // namespace

// The reference points into a static table, so it stays valid for the whole run.
const EntradaBanco& buscarEntrada(Dificultad dificultad, int caso) {
    // Case 1 is index 0 and case 20 is index 19. Case 0 becomes a huge index through the unsigned
    // cast, so at() throws std::out_of_range for it, just as it does for 21.
    return fila(bancos, dificultad).at(static_cast<std::size_t>(caso - 1));
}

} // namespace trevanto
