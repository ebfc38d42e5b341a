// Every screen by topic: its unit (screens/<unit>.h and .cpp), the main-menu
// command that shows it, its help page (app/help/<page>.html) and its window
// test (tests/app/<test>_window_test.cpp). The computation's tests are
// tests/screens/<unit>_test.cpp (LUAS1 and INTTENTU share sum_screen_test.cpp;
// the graphs are tested through their pictures in the window test); the
// conic screens are also checked together in conic_window_test.cpp.
//
//   unit            topic                     menu command               help page             window test
//   FKALKULATOR1    value of f(x)             KALKUL                     kalkulator            calculator
//   FLIMIT1         limit                     LIMIT1                     limit                 calculus
//   LUAS1           area under a curve        LUASINTTERTENTU1           luas                  calculus
//   INTTENTU        definite integral         INTEGRALTERTENTU1          integral              calculus
//   singgung2       tangent line              GARISSINGGUNG1             singgung              calculus
//   GRAFIK1         graph, unit scale         SKALASATUSATUAN1           grafik                graph
//   GRAFIKTRIGONO1  graph, pi scale           SKALAPiSATUAN1             grafik-pi             graph
//   F1paraBOLA      parabola 1                PARABOLA11                 parabola1             parabola
//   F2paraBOLA      parabola 2                PARABOLA21                 parabola2             parabola
//   F1hyperBOLA     hyperbola 1               HYPERBOLA1                 hiperbola1            hyperbola
//   F2hyperBOLA     hyperbola 2               HYPERBOLA21                hiperbola2            hyperbola
//   FELIP           ellipse                   ELIPS1                     elips                 ellipse
//   FBOLA           sphere                    BOLA1                      bola                  sphere
//   FKMATRIK        matrix product            PEKALIANMATRIK1            perkalian-matrik      matrix
//   FINVERS         inverse of a matrix       INVERSMATRIK1              invers-matrik         inverse
//   FLINEAR         linear systems            DUADANTIGAVARIABEL1        linear                linear
//   AKARKUADRAD     roots of a quadratic      AKARAKARPERSAMAANKUADRAD1  akar-kuadrat          quadratic
//   FPOTONG         crossings of 2 functions  TITIKPOTONGDUAFUNGSIX1     titik-potong          crossing
//   FDATATUNGGAL    single data               DATATUNGGAL1               data-tunggal          statistics
//   FDISTRIBUSI     frequency distribution    DISTRIBUSIFREKUENSI1       distribusi-frekuensi  statistics
//   TLATIHAN        practice and answer key   SOALLATIHAN1, KUNCIJAWABAN1 latihan             practice
//
// A screen joins the program with its include here and its line below; see
// screens/CMakeLists.txt for the steps of adding a screen.
#include "app/screen_registry.h"
#include "practice_app/TLATIHAN.h"
#include "practice_app/history_window.h"
#include "screens/AKARKUADRAD.h"
#include "screens/F1hyperBOLA.h"
#include "screens/F1paraBOLA.h"
#include "screens/F2hyperBOLA.h"
#include "screens/F2paraBOLA.h"
#include "screens/FBOLA.h"
#include "screens/FDATATUNGGAL.h"
#include "screens/FDISTRIBUSI.h"
#include "screens/FELIP.h"
#include "screens/FINVERS.h"
#include "screens/FKALKULATOR1.h"
#include "screens/FKMATRIK.h"
#include "screens/FLIMIT1.h"
#include "screens/FLINEAR.h"
#include "screens/FPOTONG.h"
#include "screens/GRAFIK1.h"
#include "screens/GRAFIKTRIGONO1.h"
#include "screens/INTTENTU.h"
#include "screens/LUAS1.h"
#include "screens/singgung2.h"

namespace matematika {

// After the intro screen and the main menu, in the fixed start-up order, each
// with the main-menu command that shows it; `true` marks the three screens
// that are visible from their creation.
std::vector<ScreenEntry> CalculatorScreens() {
  return {
      EntryOf<TFRKALKULATOR>("KALKUL"),
      EntryOf<TPARA1>("PARABOLA11"),
      EntryOf<Thyper2>("HYPERBOLA21"),
      EntryOf<TPARA2>("PARABOLA21"),
      EntryOf<TBOLA>("BOLA1"),
      EntryOf<TELIPS>("ELIPS1"),
      EntryOf<TINVERS>("INVERSMATRIK1"),
      EntryOf<TKMATRIK>("PEKALIANMATRIK1"),
      EntryOf<TLINEAR>("DUADANTIGAVARIABEL1", true),
      EntryOf<TFORMPOTONG>("TITIKPOTONGDUAFUNGSIX1", true),
      EntryOf<TFORMLUAS>("LUASINTTERTENTU1"),
      EntryOf<TFORMSINGGUNG>("GARISSINGGUNG1"),
      EntryOf<TGTRIGONO>("SKALAPiSATUAN1"),
      EntryOf<TSATUAN>("SKALASATUSATUAN1"),
      EntryOf<TFORMTENTU>("INTEGRALTERTENTU1"),
      EntryOf<TFORMLIMIT>("LIMIT1"),
      EntryOf<TFORMAKAR>("AKARAKARPERSAMAANKUADRAD1", true),
      EntryOf<THYPER1>("HYPERBOLA1"),
      // The statistics screens, after the twenty of the start-up order.
      EntryOf<TDATATUNGGAL>("DATATUNGGAL1"),
      EntryOf<TDISTRIBUSI>("DISTRIBUSIFREKUENSI1"),
      // The practice window, shown by both commands of the menu "LATIHAN".
      [] {
        ScreenEntry practice = EntryOf<TLATIHAN>("SOALLATIHAN1");
        practice.moreCommands = {"KUNCIJAWABAN1"};
        return practice;
      }(),
      // The practice history, whose "ULANGI YANG SALAH" starts a round in the practice window.
      [] {
        ScreenEntry history = EntryOf<TRIWAYAT>("RIWAYATLATIHAN1");
        history.create = [] {
          auto* window = new TRIWAYAT;
          window->SetRoundStarter([](Form& practice, const GivenRound& round) {
            if (auto* latihan = qobject_cast<TLATIHAN*>(&practice))
              latihan->StartGivenRound(QString::fromLatin1(kMistakesRoundCode), round.problems, round.codes,
                                       round.places);
          });
          return static_cast<Form*>(window);
        };
        return history;
      }(),
  };
}

}  // namespace matematika
