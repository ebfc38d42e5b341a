// A screen joins the program with its include here and its line below; see
// screens/CMakeLists.txt for the steps of adding a screen.
#include "app/history/history_window.h"
#include "app/screen_registry.h"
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
#include "screens/TLATIHAN.h"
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
              latihan->StartGivenRound(QString::fromLatin1(kMistakesRoundCode), round.problems, round.codes);
          });
          return static_cast<Form*>(window);
        };
        return history;
      }(),
  };
}

}  // namespace matematika
