#include "app/form.h"
#include "app/screen_registry.h"
#include "screens/FKALKULATOR1.h"
// A screen joins the program with its include here and its line below.
#include "screens/AKARKUADRAD.h"
#include "screens/F1hyperBOLA.h"
#include "screens/F1paraBOLA.h"
#include "screens/F2hyperBOLA.h"
#include "screens/F2paraBOLA.h"
#include "screens/FBOLA.h"
#include "screens/FELIP.h"
#include "screens/FINVERS.h"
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

template <class Screen>
static Form* Create() {
  return new Screen;
}

// After the intro screen and the main menu, in the fixed start-up order.
// `true` marks the three screens that are visible from their creation.
std::vector<ScreenEntry> CalculatorScreens() {
  return {
      {"TFRKALKULATOR", Create<TFRKALKULATOR>},
      {"TPARA1", Create<TPARA1>},
      {"Thyper2", Create<Thyper2>},
      {"TPARA2", Create<TPARA2>},
      {"TBOLA", Create<TBOLA>},
      {"TELIPS", Create<TELIPS>},
      {"TINVERS", Create<TINVERS>},
      {"TKMATRIK", Create<TKMATRIK>},
      {"TLINEAR", Create<TLINEAR>, true},
      {"TFORMPOTONG", Create<TFORMPOTONG>, true},
      {"TFORMLUAS", Create<TFORMLUAS>},
      {"TFORMSINGGUNG", Create<TFORMSINGGUNG>},
      {"TGTRIGONO", Create<TGTRIGONO>},
      {"TSATUAN", Create<TSATUAN>},
      {"TFORMTENTU", Create<TFORMTENTU>},
      {"TFORMLIMIT", Create<TFORMLIMIT>},
      {"TFORMAKAR", Create<TFORMAKAR>, true},
      {"THYPER1", Create<THYPER1>},
  };
}

}  // namespace matematika
